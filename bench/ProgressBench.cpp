// Saving and loading full progress: 19 stages x 6 levels x 10 sub-levels x 6 words.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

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

// The same record written through nlohmann's own object model, as one would by hand.
nlohmann::ordered_json ByHand(const IdentityData& i) { return {{"Id", i.Id}, {"Name", i.Name}}; }
std::string WriteByHand(const GameProgressData& p) {
    nlohmann::ordered_json stages = nlohmann::ordered_json::array();
    for (const auto& stage : p.Stages) {
        nlohmann::ordered_json levels = nlohmann::ordered_json::array();
        for (const auto& level : stage.Levels) {
            nlohmann::ordered_json subLevels = nlohmann::ordered_json::array();
            for (const auto& subLevel : level.SubLevels) {
                nlohmann::ordered_json words = nlohmann::ordered_json::array();
                for (const auto& word : subLevel.Words) words.push_back({{"Word", word.Word}, {"Revealed", word.Revealed}});
                subLevels.push_back({{"Words", std::move(words)},
                                     {"HasUnlocked", subLevel.HasUnlocked},
                                     {"HasComplete", subLevel.HasComplete},
                                     {"ExtraWords",
                                      {{"Words", subLevel.ExtraWords.Words}, {"Redeemed", subLevel.ExtraWords.Redeemed}}}});
            }
            levels.push_back(
                {{"Identity", ByHand(level.Identity)}, {"SubLevels", std::move(subLevels)}, {"HasUnlocked", level.HasUnlocked}});
        }
        stages.push_back({{"StaticData", {{"Identity", ByHand(stage.StaticData.Identity)}, {"IsMiniGame", stage.StaticData.IsMiniGame}}},
                          {"Levels", std::move(levels)}});
    }
    const nlohmann::ordered_json root = {{"Coins", p.Coins},         {"CurStage", p.CurStage},
                                         {"CurLevel", p.CurLevel},   {"CurSubLevel", p.CurSubLevel},
                                         {"IsSfxOn", p.IsSfxOn},     {"IsBgmOn", p.IsBgmOn},
                                         {"Stages", std::move(stages)},
                                         {"PendingBonusStage", p.PendingBonusStage},
                                         {"HasSeenTutorial", p.HasSeenTutorial}};
    return root.dump();
}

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

void BM_WriteProgressByHandNlohmann(benchmark::State& state) {
    const GameProgressData progress = FullProgress(FullContent());
    if (WriteByHand(progress) != Platform::ToJson(progress, false)) state.SkipWithError("the two writers differ");
    for (auto _ : state) {
        const std::string text = WriteByHand(progress);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_WriteProgressByHandNlohmann)->Unit(benchmark::kMicrosecond);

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
