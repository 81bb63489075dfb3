// The daily puzzle's "dailydata.txt": loaded when the persisters start (a damaged file is moved
// aside and a fresh record written; one read only in part, or repaired, is copied aside first),
// the day's puzzle opened on the file's own day (going on with the saved one when it can) and
// completed, saved, and read back as it was saved.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "FuzzSupport.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WADailyPersister.h"
#include "kestrum/word/core/CWordDictionary.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

namespace {

using namespace Kestrum::Word::Assembling;

void Fail(const char* problem) {
    std::fprintf(stderr, "fuzz: %s\n", problem);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static GlimoraFuzz::ScratchDirectory scratch;
    // The shipped pool cut to its first puzzles, and the shipped dictionary, read once.
    static const std::filesystem::path text = [] {
        const std::filesystem::path directory = scratch.Fresh("text");
        DailyPoolData pool;
        if (!Platform::FromJson(GlimoraFuzz::ShippedAsset("text/dailydata.json"), pool).ok || pool.Puzzles.empty())
            Fail("the shipped daily pool cannot be read");
        pool.Puzzles.resize(3);
        std::ofstream(directory / "dailydata.json") << Platform::ToJson(pool, false);
        return directory;
    }();
    static const Kestrum::Word::CWordDictionary dictionary(GlimoraFuzz::ShippedAsset("text/dictionary_en.txt"));

    const std::filesystem::path dataDir = scratch.Fresh("data");
    {
        std::ofstream out(dataDir / WADailyPersister::kFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Platform::Log log;  // no sink: the lines of thousands of runs would drown the fuzzer's own
    Platform::TextResources resources({text});
    Platform::Storage storage(dataDir);
    auto world = std::make_unique<Platform::World>(log, resources, storage);
    Platform::SceneObject& root = world->CreateObject("GamePersisters");
    auto& persisters = root.AddComponent<Kestrum::Serialization::GamePersisters>();
    auto& daily = root.CreateChild("WADailyPersister").AddComponent<WADailyPersister>();
    persisters.InitSystem();

    // Every file kept aside is the input as it was.
    const std::string_view input = GlimoraFuzz::AsText(data, size);
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        if (entry.path().extension() == ".corrupt" && GlimoraFuzz::ReadWhole(entry.path()) != input)
            Fail("a daily file kept aside is not the file as it was");
    const DailyProgressData loaded = daily.Data();
    if (loaded.Streak < 0 || loaded.BestStreak < loaded.Streak || (loaded.LastCompleted.empty() != (loaded.Streak == 0)))
        Fail("the loaded daily record breaks the streak's rules");

    // The file's own day, so that a saved puzzle is gone on with when it can be.
    const Platform::CalendarDate day =
        Platform::ParseIsoDate(loaded.PuzzleDate).value_or(Platform::CalendarDate(2026, 12, 25));
    if (!daily.Open(day, &dictionary)) Fail("the shipped daily puzzle cannot be opened");
    for (const WordData& word : daily.Puzzle().Words)
        for (const int position : word.Revealed)
            if (position < 0 || position >= static_cast<int>(word.Word.size())) Fail("a revealed position names no letter");
    const bool paid = daily.PlayingPays();
    const DailyResult result = daily.Complete();
    if ((result.Coins == DailyRules::kCoins) != paid || (result.Coins != 0 && result.Coins != DailyRules::kCoins))
        Fail("a completion paid what the rules do not");
    if (daily.Data().BestStreak < daily.Data().Streak || daily.Data().Streak < 1) Fail("a completion broke the streak");
    persisters.SaveAll();

    const auto saved = Platform::Files::ReadText(daily.GetPath());
    const auto reread = saved ? Platform::FromJson<DailyProgressData>(*saved) : std::nullopt;
    if (!reread || !(*reread == daily.Data())) Fail("the saved daily data does not read back as it was saved");
    return 0;
}
