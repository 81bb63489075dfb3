// Saving and loading full progress: 19 stages x 6 levels x 10 sub-levels x 6 words.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "platform/files/Files.h"
#include "platform/files/Storage.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

namespace {

using namespace Kestrum::Word::Assembling;
namespace fs = std::filesystem;

// Every stage identifier that has a theme, and six words the wheel "pointed" forms.
const char* const kStageIds[] = {"new_york", "los_angeles", "mini_new_york", "florida", "hawaii",
                                 "san_fransisco", "mini_los_angeles", "chicago", "dc", "orange",
                                 "san_diego", "mini_florida", "pennsylvania", "georgia", "colorado",
                                 "las_vegas", "seattle", "mass", "tourist_spots"};
const char* const kWords[] = {"dent", "note", "pond", "tone", "point", "pointed"};

StagesData FullContent() {
    StagesData content;
    for (const char* id : kStageIds) {
        StageData stage(StaticStageData({id, std::string("Stage ") + id}, false), {});
        for (int l = 0; l < 6; ++l) {
            LevelData level({"level_" + std::to_string(l), "Level " + std::to_string(l)}, {});
            for (int k = 0; k < 10; ++k) level.SubLevels.emplace_back(std::vector<std::string>(std::begin(kWords), std::end(kWords)));
            stage.Levels.push_back(level);
        }
        content.Stages.push_back(stage);
    }
    return content;
}

// A player well into the game: a third solved, with revealed letters and extra words.
GameProgressData FullProgress(const StagesData& content) {
    GameProgressData progress(content);
    progress.Coins = 12345;
    progress.CurStage = 6;
    progress.CurLevel = 2;
    progress.CurSubLevel = 4;
    for (std::size_t s = 0; s < 7; ++s)
        for (auto& level : progress.Stages[s].Levels) {
            level.HasUnlocked = true;
            for (auto& subLevel : level.SubLevels) {
                subLevel.HasUnlocked = subLevel.HasComplete = true;
                for (auto& word : subLevel.Words)
                    for (int i = 0; i < static_cast<int>(word.Word.size()); ++i) word.Revealed.push_back(i);
                subLevel.ExtraWords.Words = {"tea", "eat"};
                subLevel.ExtraWords.Redeemed = {"tea", "eat"};
            }
        }
    return progress;
}

// The same text written straight into one string, field by field, as one would by hand without a
// JSON library: the plain way to write a record whose shape is known.
class DirectWriter {
public:
    // The text, in a string of its own, as ours is returned.
    std::string Write(const GameProgressData& p) {
        m_out = std::string();
        Int(R"({"Coins":)", p.Coins);
        Int(R"(,"CurStage":)", p.CurStage);
        Int(R"(,"CurLevel":)", p.CurLevel);
        Int(R"(,"CurSubLevel":)", p.CurSubLevel);
        Bool(R"(,"IsSfxOn":)", p.IsSfxOn);
        Bool(R"(,"IsBgmOn":)", p.IsBgmOn);
        List(R"(,"Stages":)", p.Stages, [this](const StageProgressData& stage) {
            Identity(R"({"StaticData":{"Identity":)", stage.StaticData.Identity);
            Bool(R"(,"IsMiniGame":)", stage.StaticData.IsMiniGame);
            List(R"(},"Levels":)", stage.Levels, [this](const LevelProgressData& level) {
                Identity(R"({"Identity":)", level.Identity);
                List(R"(,"SubLevels":)", level.SubLevels, [this](const SubLevelProgressData& subLevel) {
                    List(R"({"Words":)", subLevel.Words, [this](const WordData& word) {
                        String(R"({"Word":)", word.Word);
                        List(R"(,"Revealed":)", word.Revealed, [this](int at) { Int("", at); });
                        m_out += '}';
                    });
                    Bool(R"(,"HasUnlocked":)", subLevel.HasUnlocked);
                    Bool(R"(,"HasComplete":)", subLevel.HasComplete);
                    Strings(R"(,"ExtraWords":{"Words":)", subLevel.ExtraWords.Words);
                    Strings(R"(,"Redeemed":)", subLevel.ExtraWords.Redeemed);
                    m_out += "}}";
                });
                Bool(R"(,"HasUnlocked":)", level.HasUnlocked);
                m_out += '}';
            });
            m_out += '}';
        });
        Int(R"(,"PendingBonusStage":)", p.PendingBonusStage);
        Bool(R"(,"HasSeenTutorial":)", p.HasSeenTutorial);
        m_out += '}';
        return std::move(m_out);
    }

private:
    // Each value is written after the text before it: its key and the punctuation on the way.
    void Int(std::string_view before, int value) {
        m_out += before;
        char digits[16];
        m_out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
    void Bool(std::string_view before, bool value) {
        m_out += before;
        m_out += value ? "true" : "false";
    }
    void String(std::string_view before, std::string_view text) {
        static constexpr char kHex[] = "0123456789abcdef";
        m_out += before;
        m_out += '"';
        for (const char c : text) {
            switch (c) {
                case '"': m_out += "\\\""; break;
                case '\\': m_out += "\\\\"; break;
                case '\b': m_out += "\\b"; break;
                case '\f': m_out += "\\f"; break;
                case '\n': m_out += "\\n"; break;
                case '\r': m_out += "\\r"; break;
                case '\t': m_out += "\\t"; break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        m_out += "\\u00";
                        m_out += kHex[static_cast<unsigned char>(c) >> 4];
                        m_out += kHex[c & 0xF];
                    } else {
                        m_out += c;
                    }
            }
        }
        m_out += '"';
    }
    void Identity(std::string_view before, const IdentityData& identity) {
        m_out += before;
        String(R"({"Id":)", identity.Id);
        String(R"(,"Name":)", identity.Name);
        m_out += '}';
    }
    template <class T, class WriteOne>
    void List(std::string_view before, const std::vector<T>& items, WriteOne writeOne) {
        m_out += before;
        m_out += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) m_out += ',';
            writeOne(items[i]);
        }
        m_out += ']';
    }
    void Strings(std::string_view before, const std::vector<std::string>& items) {
        List(before, items, [this](const std::string& text) { String("", text); });
    }

    std::string m_out;
};

void BM_WriteProgressReflection(benchmark::State& state) {
    const GameProgressData progress = FullProgress(FullContent());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = Platform::ToJson(progress, false);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteProgressReflection)->Unit(benchmark::kMicrosecond);

// The figure is only a baseline if the bytes are ours.
void BM_WriteProgressDirect(benchmark::State& state) {
    const GameProgressData progress = FullProgress(FullContent());
    DirectWriter writer;
    if (writer.Write(progress) != Platform::ToJson(progress, false))
        return state.SkipWithError("the direct writer's text differs from ours");
    for (auto _ : state) {
        const std::string text = writer.Write(progress);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_WriteProgressDirect)->Unit(benchmark::kMicrosecond);

// A world with the progress store, its content and a saved game in temporary folders.
struct ProgressWorld {
    fs::path root = fs::temp_directory_path() / ("glimora-bench-" + std::to_string(::getpid()));
    Platform::Log log;
    Platform::TextResources resources{{root / "assets"}};
    Platform::Storage storage{root / "data"};
    Platform::World world{log, resources, storage};
    Kestrum::Serialization::GamePersisters* system = nullptr;
    WAPersister* persister = nullptr;

    ProgressWorld() {
        const StagesData content = FullContent();
        Platform::Files::WriteText(root / "assets" / "stagedata.json", Platform::ToJson(content, false));
        std::string dictionary;
        for (const char* word : kWords) dictionary += std::string(word) + "\n";
        Platform::Files::WriteText(root / "assets" / "dictionary_en.txt", dictionary);
        Platform::Files::WriteText(storage.PathOf("wadata.txt"), Platform::ToJson(FullProgress(content), false));
        Platform::SceneObject& object = world.CreateObject("GamePersisters");
        system = &object.AddComponent<Kestrum::Serialization::GamePersisters>();
        persister = &object.CreateChild("WAPersister").AddComponent<WAPersister>();
        system->InitSystem();
    }
    ~ProgressWorld() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// A save as the game makes it: the text written to a temporary file, flushed to the disk and
// renamed over the save file.
void BM_SaveProgress(benchmark::State& state) {
    ProgressWorld w;
    for (auto _ : state) w.system->SaveAll();
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(w.storage.PathOf("wadata.txt")));
}
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMicrosecond);

// A start-up load: read and parse the save file, read, parse and check the level content (the
// dictionary is tiny here; the shipped one adds its build time, see the dictionary benchmarks),
// reconcile.
void BM_LoadProgress(benchmark::State& state) {
    ProgressWorld w;
    for (auto _ : state) w.persister->Init(w.system->Serializer());
    if (w.world.QuitRequested()) state.SkipWithError("the benchmark's content was refused");
}
BENCHMARK(BM_LoadProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
