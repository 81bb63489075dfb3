// The save file "wadata.txt": loaded by the progress store at start-up, brought in line with the
// level content, then played through the way the game does (each puzzle checked before it starts,
// its revealed letters read, solved, the next one unlocked and made current), saved, and read
// back as it was saved. Whatever the load could not take of the file as it was must have left a
// byte-for-byte copy of it; coins stay within their bounds, and every extra word kept is one a
// swipe could have found.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "ShippedContent.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/ContentValidator.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "kestrum/word/core/CWordDictionary.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

namespace {

using namespace Kestrum::Word::Assembling;

// Puzzles played through per input: enough to cross a level and a stage of the trimmed content.
constexpr int kPuzzlesPlayed = 24;

struct Fixture {
    GlimoraFuzz::ScratchDirectory scratch;
    std::filesystem::path assets = scratch.Fresh("assets");
    Kestrum::Word::CWordDictionary dictionary;

    Fixture() {
        const StagesData content = GlimoraFuzz::TrimmedContent();
        Platform::Files::WriteText(assets / "stagedata.json", Platform::ToJson(content, true));
        std::string words = GlimoraFuzz::DictionaryFor(content);
        Platform::Files::WriteText(assets / "dictionary_en.txt", words);
        dictionary = Kestrum::Word::CWordDictionary(std::move(words));
    }
};

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// The files kept aside in the data directory: each must be the input as it was.
int CheckKeptAside(const std::filesystem::path& dataDir, std::string_view input) {
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        if (entry.path().extension() != ".corrupt") continue;
        ++kept;
        if (GlimoraFuzz::ReadWhole(entry.path()) != input) Fault("a file kept aside is not the save as it was");
    }
    return kept;
}

// What a load keeps: coins within bounds, and only extra words the puzzle's letters spell, in
// the dictionary, each once.
void CheckLoaded(const WAPersister& progress, const Kestrum::Word::CWordDictionary& dictionary) {
    if (progress.Coins() < 0 || progress.Coins() > Constants::CoinsMax) Fault("the coins are out of bounds");
    for (const auto& stage : progress.Stages())
        for (const auto& level : stage.Levels)
            for (const auto& subLevel : level.SubLevels) {
                std::vector<std::string> words;
                for (const WordData& word : subLevel.Words) words.push_back(word.Word);
                const std::string& wheel = ContentValidator::LongestWord(words);
                for (const auto* list : {&subLevel.ExtraWords.Words, &subLevel.ExtraWords.Redeemed}) {
                    std::set<std::string> seen;
                    for (const std::string& word : *list)
                        if (!ContentValidator::IsFormable(word, wheel) || !dictionary.Has(word) || !seen.insert(word).second)
                            Fault("an extra word no swipe could have found was kept");
                }
            }
}

// The checks the game makes before a puzzle starts: a puzzle that fails them is never played.
bool IsPlayable(const WAPersister& progress) {
    const auto& stages = progress.Stages();
    const int s = progress.StageIdx(), l = progress.LevelIdx(), k = progress.SubLevelIdx();
    if (s < 0 || s >= static_cast<int>(stages.size())) return false;
    const auto& levels = stages[static_cast<std::size_t>(s)].Levels;
    if (l < 0 || l >= static_cast<int>(levels.size())) return false;
    const auto& subLevels = levels[static_cast<std::size_t>(l)].SubLevels;
    if (k < 0 || k >= static_cast<int>(subLevels.size())) return false;
    return !subLevels[static_cast<std::size_t>(k)].Words.empty();
}

void PlayThrough(WAPersister& progress) {
    for (int puzzle = 0; puzzle < kPuzzlesPlayed && IsPlayable(progress); ++puzzle) {
        SubLevelProgressData& subLevel = progress.SubLevel();
        // The board shows the letters at the revealed positions: each must be a letter of its word.
        std::size_t shown = 0;
        for (const WordData& word : subLevel.Words)
            for (const int position : word.Revealed) shown += static_cast<unsigned char>(word.Word.at(static_cast<std::size_t>(position)));
        (void)shown;
        (void)progress.Level().Identity.Name.size();
        (void)progress.Stage().StaticData.Identity.Id.size();
        subLevel.HasComplete = true;
        for (WordData& word : subLevel.Words) word.Revealed.clear();
        (void)progress.Level().CompletedSubLevelCount();
        progress.UnlockNext();
        (void)progress.IsLastStage();
        (void)progress.IsLastLevel();
        if (!progress.SetNextLevel()) break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    const std::filesystem::path dataDir = fixture.scratch.Fresh("data");
    {
        std::ofstream out(dataDir / "wadata.txt", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    Platform::Log log;  // no sink: the lines of thousands of runs would drown the fuzzer's own
    Platform::TextResources resources({fixture.assets});
    Platform::Storage storage(dataDir);
    auto world = std::make_unique<Platform::World>(log, resources, storage);
    Platform::SceneObject& root = world->CreateObject("GamePersisters");
    auto& persisters = root.AddComponent<Kestrum::Serialization::GamePersisters>();
    auto& progress = root.CreateChild("WAPersister").AddComponent<WAPersister>();
    persisters.InitSystem();
    const std::string_view input = GlimoraFuzz::AsText(data, size);
    GameProgressData asWritten;
    const Platform::JsonReadResult read = Platform::FromJson(input, asWritten);
    const int kept = CheckKeptAside(dataDir, input);
    if (read.ok && read.notes.Losses() > 0 && kept == 0) Fault("the save lost values without a copy kept aside");
    if (!world->QuitRequested()) {
        CheckLoaded(progress, fixture.dictionary);
        PlayThrough(progress);
        persisters.SaveAll();
        // What was saved must read back as the progress it was saved from: nothing is lost.
        const auto saved = Platform::Files::ReadText(progress.GetPath());
        const auto reread = saved ? Platform::FromJson<GameProgressData>(*saved) : std::nullopt;
        if (!reread || !(*reread == progress.Progress())) Fault("the saved progress does not read back as it was saved");
    }
    return 0;
}
