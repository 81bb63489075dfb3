// The daily puzzle: the day's place in the pool, the streak and the coins across days, the pool's
// rules, the saved file's rules, and a day's puzzle played in the game scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "kestrum/audio/AudioSystemTemplate.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/core/SceneStarter.h"
#include "kestrum/generics/IObserver.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/ui/views/CScreen.h"
#include "kestrum/ui/views/CScreenManager.h"
#include "kestrum/word/assembling/core/DailyPool.h"
#include "kestrum/word/assembling/core/DailyProgressData.h"
#include "kestrum/word/assembling/core/GameEvents.h"
#include "kestrum/word/assembling/core/WADailyPersister.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/core/WAGameController.h"
#include "platform/files/Files.h"
#include "support/WorldFixture.h"

namespace {

using namespace Kestrum::Word::Assembling;
using Platform::CalendarDate;

// Checks the daily puzzle at two levels: the date, streak, pool and repair rules called directly
// on plain values, and whole days played in a world with an engine, persisters and a game scene.
// In a played test the day is opened on WADailyPersister, the game scene is loaded and picks that
// puzzle up, words go in through WAGameController, and the outcome is read from the recorder, the
// persisters and the files on disk. Boot has to run before a persister is asked for. Day
// dereferences the parse result unchecked, so it takes only valid ISO dates.
CalendarDate Day(const char* iso) { return *Platform::ParseIsoDate(iso); }

// The expected index is the number of days since 2026-01-01 modulo the pool size, kept from going
// negative. For 1999-12-31 that is -9498 days; 26 rounds of 366 make 9516, and 9516 - 9498 = 18. A
// plain C++ % would give a negative remainder here and an index outside the pool.
TEST(DailyPoolTest, TheDayPicksItsPuzzleByTheDaysSinceTheEpochModuloThePool) {
    const struct {
        const char* date;
        int index;  // in a pool of 366
    } cases[] = {
        {"2026-01-01", 0},   // the epoch
        {"2026-01-02", 1},   {"2026-12-31", 364}, {"2027-01-01", 365},  // across a year's end
        {"2027-01-02", 0},   // the pool comes round again
        {"2028-02-28", 56},  {"2028-02-29", 57},  {"2028-03-01", 58},   // a leap day
        {"2025-12-31", 365},  // before the epoch: counted back from the pool's end
        {"2024-02-29", 60},  {"1999-12-31", 18},
    };
    for (const auto& c : cases) EXPECT_EQ(DailyPool::PuzzleIndexFor(Day(c.date), 366), c.index) << c.date;
    EXPECT_EQ(DailyPool::PuzzleIndexFor(Day("2026-01-05"), 3), 1);
    EXPECT_EQ(DailyPool::PuzzleIndexFor(Day("2026-01-05"), 0), 0) << "an empty pool";
}

// The rows are one history, not separate cases: each completes a day on the record that the row
// before left behind, so moving or removing a row changes what the later ones should expect.
TEST(DailyRulesTest, TheStreakCountsConsecutiveDaysAndEachDayPaysOnce) {
    const auto first = DailyCompletion::FirstToday, again = DailyCompletion::AgainToday,
               behind = DailyCompletion::ClockBehind;
    const struct {
        const char* day;
        DailyResult result;
        const char* lastCompleted;  // afterwards
        int best;
    } steps[] = {
        {"2026-12-30", {first, 25, 1}, "2026-12-30", 1},
        {"2026-12-30", {again, 0, 1}, "2026-12-30", 1},   // the same day: nothing more
        {"2026-12-31", {first, 25, 2}, "2026-12-31", 2},  // the next day, over a year's end
        {"2027-01-01", {first, 25, 3}, "2027-01-01", 3},
        {"2026-12-31", {behind, 0, 3}, "2027-01-01", 3},  // the clock set back: nothing paid or changed
        {"2027-01-03", {first, 25, 1}, "2027-01-03", 3},  // a missed day starts again
        {"2027-01-04", {first, 25, 2}, "2027-01-04", 3},
        {"2028-02-28", {first, 25, 1}, "2028-02-28", 3},
        {"2028-02-29", {first, 25, 2}, "2028-02-29", 3},  // a leap day is a day
        {"2028-03-01", {first, 25, 3}, "2028-03-01", 3},
        {"2028-03-02", {first, 25, 4}, "2028-03-02", 4},
    };
    DailyProgressData data;
    for (const auto& step : steps) {
        // Pays is asked before Complete because Complete changes the record: once the first
        // completion is written down, the same day counts as AgainToday and would no longer pay.
        const bool paid = DailyRules::Pays(data, Day(step.day));
        EXPECT_EQ(DailyRules::Complete(data, Day(step.day)), step.result) << step.day;
        EXPECT_EQ(paid, step.result.Coins > 0) << step.day;
        EXPECT_EQ(data.LastCompleted, step.lastCompleted) << step.day;
        EXPECT_EQ(data.Streak, step.result.Streak) << step.day;
        EXPECT_EQ(data.BestStreak, step.best) << step.day;
    }
    // As the menu sees it: the streak holds through the next day and is gone after a missed one.
    EXPECT_TRUE(DailyRules::IsDone(data, Day("2028-03-02")));
    EXPECT_FALSE(DailyRules::IsDone(data, Day("2028-03-03")));
    EXPECT_EQ(DailyRules::StreakOn(data, Day("2028-03-02")), 4);
    // The last completed day is 2028-03-02. On the 3rd the player can still carry the streak on,
    // so it shows 4; on the 4th a whole day has been missed and it shows 0. The record itself
    // keeps its 4, as the later question about 2028-01-01 shows.
    EXPECT_EQ(DailyRules::StreakOn(data, Day("2028-03-03")), 4);
    EXPECT_EQ(DailyRules::StreakOn(data, Day("2028-03-04")), 0);
    EXPECT_EQ(DailyRules::StreakOn(data, Day("2028-01-01")), 4) << "a clock set back breaks nothing";
    EXPECT_EQ(DailyRules::StreakOn(DailyProgressData(), Day("2028-01-01")), 0);
}

TEST(DailyRulesTest, ALoadedRecordIsHeldToWhatTheRulesCanWrite) {
    const int max = std::numeric_limits<int>::max();
    // Every day from 0001-01-01 to 2026-05-01: the longest streak that can end there.
    const int allDays = static_cast<int>(Day("2026-05-01").DayNumber() - CalendarDate(1, 1, 1).DayNumber() + 1);
    const struct {
        const char* what;
        std::string lastCompleted;
        int streak, best;
        std::string puzzleDate;
        std::string wantLast;
        // A broken date counts as one repair even though the streak falls with it (3 becomes 0),
        // while a streak and a best that are both too long count as two.
        int wantStreak, wantBest, repairs;
        bool keepsPuzzle;
    } cases[] = {
        {"as the rules write it", "2026-05-01", 3, 7, "2026-05-02", "2026-05-01", 3, 7, 0, true},
        {"nothing yet", "", 0, 0, "", "", 0, 0, 0, true},
        {"not a date", "May 1st", 3, 7, "", "", 0, 7, 1, true},
        {"no streak for a completed day", "2026-05-01", 0, 2, "", "2026-05-01", 1, 2, 1, true},
        {"a streak without a day", "", 5, 5, "", "", 0, 5, 1, true},
        {"a best below the streak", "2026-05-01", 6, 2, "", "2026-05-01", 6, 6, 1, true},
        {"longer than the calendar", "2026-05-01", max, max, "", "2026-05-01", allDays, allDays, 2, true},
        {"a negative best", "", 0, -4, "", "", 0, 0, 1, true},
        {"a puzzle without a day", "", 0, 0, "tomorrow", "", 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        DailyProgressData data;
        data.LastCompleted = c.lastCompleted;
        data.Streak = c.streak;
        data.BestStreak = c.best;
        data.PuzzleDate = c.puzzleDate;
        // Each record gets a word, so a puzzle that Repair threw away shows as an empty list. It
        // goes when the puzzle's date cannot be read, as with "tomorrow"; an empty date leaves the
        // words alone.
        data.Puzzle.Words = {WordData("net")};
        EXPECT_EQ(static_cast<int>(DailyRules::Repair(data).size()), c.repairs) << c.what;
        EXPECT_EQ(data.LastCompleted, c.wantLast) << c.what;
        EXPECT_EQ(data.Streak, c.wantStreak) << c.what;
        EXPECT_EQ(data.BestStreak, c.wantBest) << c.what;
        EXPECT_EQ(!data.Puzzle.Words.empty(), c.keepsPuzzle) << c.what;
    }
}

TEST(DailyPoolTest, ThePoolKeepsItsOwnWheelsOfSixOrSevenLetters) {
    // "stare" is here so that a pool puzzle with "aster" clashes with it: wheels are compared by
    // their letters, not by their spelling.
    const StagesData levels(
        {StageData(StaticStageData({"new_york", "New York"}, false), {LevelData({"one", "One"}, {SubLevelData({"tea", "stare"})})})});
    const auto puzzle = [](int i) {
        // Seven-letter wheels whose first three letters, from three separate eighths of the
        // alphabet, tell them apart.
        std::string wheel = "aiqyzyz";
        // The three letters are the base-8 digits of i, lowest first, so each i below 512 gets its
        // own wheel, and the third letter stays at x or below, clear of the y and z that follow.
        // For i = 100 the digits are 4, 4 and 1, which give e, m and r: "emryzyz".
        wheel[0] = static_cast<char>('a' + i % 8);
        wheel[1] = static_cast<char>('i' + i / 8 % 8);
        wheel[2] = static_cast<char>('q' + i / 64);
        return SubLevelData({wheel.substr(0, 3), wheel});
    };
    DailyPoolData pool;
    for (int i = 0; i < DailyPool::kMinPuzzles; ++i) pool.Puzzles.push_back(puzzle(i));
    // The [0] is read only when the check fails, since the assertion macro skips the streamed
    // message on success; on an empty list it would be out of bounds.
    EXPECT_TRUE(DailyPool::Check(pool, levels, 8, nullptr).empty()) << DailyPool::Check(pool, levels, 8, nullptr)[0];

    DailyPoolData bad = pool;
    bad.Puzzles[3] = SubLevelData({"tea", "aster"});     // a level's wheel, and five letters
    bad.Puzzles[4] = pool.Puzzles[2];                     // twice in the pool
    bad.Puzzles[5] = SubLevelData({"cab", "zab"});        // a word the wheel cannot form, three letters
    bad.Puzzles.pop_back();                               // one short of a year
    const std::vector<std::string> problems = DailyPool::Check(bad, levels, 8, nullptr);
    const std::vector<std::string> expected = {
        "the daily pool has 365 puzzles (at least 366)",
        "daily puzzle 3: the wheel \"aster\" has 5 letters (6 or 7)",
        "daily puzzle 3: the wheel \"aster\" is a level puzzle's wheel",
        "daily puzzle 4: the wheel \"" + pool.Puzzles[2].Words[1] + "\" is the wheel of daily puzzle 2",
        "daily puzzle 5: word \"zab\" cannot be formed from the letters of \"cab\"",
        "daily puzzle 5: the wheel \"cab\" has 3 letters (6 or 7)",
    };
    EXPECT_EQ(problems, expected);
}

// Writes down every ending and what every puzzle start was handed.
class EndingRecorder : public Platform::ComponentOf<EndingRecorder>,
                       public IGameObject,
                       public Kestrum::Generic::IObserver<EndingEv>,
                       public Kestrum::Generic::IObserver<ExtraWordEndEv> {
public:
    void InitObject(Kestrum::Core::ISceneStarter&) override {}
    void OnStartGame(const InitGameData& data) override { starts.push_back(data); }
    void ReceiveMessage(EndingEv ev) override { endings.push_back(ev); }
    void ReceiveMessage(ExtraWordEndEv ev) override { extraPaid.push_back(ev.Count); }

    // The recorder is built with the game scene, so each load of that scene starts with empty
    // lists. This is why a test that plays several days can expect exactly one ending after each.
    std::vector<InitGameData> starts;
    std::vector<EndingEv> endings;
    std::vector<int> extraPaid;
};

// A level stage and a pool of three puzzles; 2026-01-01 plays "ten tent", 2026-01-02 "eat tea".
class DailyGameTest : public TestSupport::WorldFixture {
protected:
    TestSupport::TempDirectory assets;
    // The scene builders read this when a scene is loaded, not when it is registered, so Boot has
    // to fill it before its first Load.
    std::vector<Platform::ObjectTemplate> systems;

    std::filesystem::path DailyFile() const { return dataDir.path / WADailyPersister::kFileName; }
    std::string DailyText() const { return Platform::Files::ReadText(DailyFile()).value_or(""); }
    std::string ProgressText() const { return Platform::Files::ReadText(dataDir.path / "wadata.txt").value_or(""); }
    int Corrupt() const {
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path))
            kept += entry.path().extension() == ".corrupt";
        return kept;
    }

    // The world belongs to the base fixture and would outlive the members declared here, which C++
    // destroys first. Ending it now lets it close down while assets and systems still exist.
    void TearDown() override { world.reset(); }

    // The files are written before the menu loads, because loading it creates the engine whose
    // persisters work from them. A failed ASSERT leaves only Boot, not the test that called it.
    void Boot() {
        resources.AddRoot(assets.path);
        const StagesData levels({StageData(StaticStageData({"new_york", "New York"}, false),
                                           {LevelData({"one", "One"}, {SubLevelData({"art", "rat"})})})});
        ASSERT_TRUE(Platform::Files::WriteText(assets.path / "stagedata.json", Platform::ToJson(levels, true)));
        // Three puzzles instead of the 366 that the pool check asks for, so days soon repeat:
        // 2026-01-02 and 2026-01-05 are days 1 and 4, and both give puzzle 1, "eat tea".
        const DailyPoolData pool({SubLevelData({"ten", "tent"}), SubLevelData({"eat", "tea"}), SubLevelData({"sun"})});
        ASSERT_TRUE(Platform::Files::WriteText(assets.path / "dailydata.json", Platform::ToJson(pool, true)));
        ASSERT_TRUE(Platform::Files::WriteText(assets.path / "dictionary_en.txt", "art\nrat\ntar\nnet\nten\ntent\neat\ntea\nate\nsun\n"));
        auto persisters = std::make_shared<Platform::SceneObject>("GamePersisters");
        persisters->AddComponent<Kestrum::Serialization::GamePersisters>();
        persisters->CreateChild("WAPersister").AddComponent<WAPersister>();
        persisters->CreateChild("WADailyPersister").AddComponent<WADailyPersister>();
        systems = {persisters, Kestrum::Audio::BuildAudioSystem({})};
        world->RegisterScene("Menu", [this](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;
        });
        world->RegisterScene("Game", [this](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;
            Platform::SceneObject& canvas = w.CreateObject("Canvas");
            canvas.CreateChild("Recorder").AddComponent<EndingRecorder>();
            auto& screens = w.CreateObject("Screens").AddComponent<Kestrum::UI::CScreenManager>();
            for (const char* id : {"main", "ending", "bonus", "ads"}) {
                auto& screen = canvas.CreateChild(id).AddComponent<Kestrum::UI::CScreen>();
                screen.m_data = Kestrum::UI::ViewData(id, std::string(id) == "main");
                screens.m_viewComponents.push_back(&screen);
            }
            Platform::SceneObject& controllerObject = w.CreateObject("GameController");
            controllerObject.AddComponent<WAGameController>().m_mainCanvas = &canvas;
            w.CreateObject("SceneStarter").AddComponent<Kestrum::Core::SceneStarter>().m_sceneControllerObjs = {
                &controllerObject, &screens.Owner()};
        });
        Load("Menu");
    }
    // LoadScene leaves the load pending, ProcessPendingLoad carries it out, and one frame lets the
    // new scene start. A controller or recorder fetched earlier belongs to the old scene and must
    // be fetched again.
    void Load(const char* scene) {
        world->LoadScene(scene);
        world->ProcessPendingLoad();
        Frames(1);
    }
    // The app started again on the same data directory.
    void Restart() {
        // The new world is built first and the assignment then destroys the old one, so whatever
        // the old one saves on its way out is on disk before Boot reads it.
        world = std::make_unique<Platform::World>(log, resources, storage);
        Boot();
    }
    Kestrum::Serialization::GamePersisters& Persisters() const {
        return *Kestrum::Core::KesEngine::Instance()->GetSystem<Kestrum::Serialization::GamePersisters>();
    }
    WAPersister& Progress() const { return *Persisters().GetPersister<WAPersister>(); }
    WADailyPersister& Daily() const { return *Persisters().GetPersister<WADailyPersister>(); }

    // Opens the day's puzzle as the menu's button does.
    WAGameController& PlayDay(const char* iso) {
        // The day has to be open before the scene loads, since the controller starts with the
        // puzzle opened here. EXPECT rather than ASSERT, because ASSERT returns without a value
        // and this method has to return a reference.
        EXPECT_TRUE(Daily().Open(Day(iso), Progress().Dictionary().get()));
        Load("Game");
        return *world->FindComponent<WAGameController>();
    }
    // Finds every word of the puzzle in play, after the given extra words.
    void Solve(WAGameController& game, std::vector<std::string> extra = {}) {
        for (const std::string& word : extra) EXPECT_TRUE(game.AssembleWord(word)) << word;
        // A copy of the words, because the last AssembleWord finishes the puzzle and the loop must
        // not depend on what that does to the list.
        const std::vector<WordData> words = game.SubLevelData()->Words;
        for (const WordData& word : words) EXPECT_TRUE(game.AssembleWord(word.Word)) << word.Word;
        Frames(2);
    }
    EndingRecorder& Recorder() const { return *world->FindComponent<EndingRecorder>(); }
};

TEST_F(DailyGameTest, TheDaysPuzzlePaysOnceAndLeavesTheLevelsAlone) {
    Boot();
    Persisters().SaveAll();
    const std::string levelsBefore = ProgressText();
    WAGameController& game = PlayDay("2026-01-01");
    ASSERT_TRUE(game.IsDaily());
    ASSERT_EQ(Recorder().starts.size(), 1u);
    EXPECT_TRUE(Recorder().starts[0].IsDaily);
    EXPECT_EQ(Recorder().starts[0].LevelData.Name, "Daily \u00b7 Jan 1");
    EXPECT_EQ(Recorder().starts[0].LongestWord, "tent");

    Solve(game);
    ASSERT_TRUE(game.IsGameEnd());
    ASSERT_EQ(Recorder().endings.size(), 1u);
    EXPECT_EQ(Recorder().endings[0].Coins, RangeData(0, 25));
    EXPECT_FALSE(Recorder().endings[0].Star.IsReplay);
    EXPECT_EQ(Progress().Coins(), 25);
    // Both files at once: the coins with the progress, the day with the streak.
    EXPECT_NE(ProgressText().find(R"({"Coins":25,)"), std::string::npos) << ProgressText();
    EXPECT_NE(DailyText().find(R"("LastCompleted":"2026-01-01","Streak":1,"BestStreak":1)"), std::string::npos) << DailyText();
    // Coins is the first field, so cutting both texts at their first comma drops just the coins
    // and leaves the rest to be compared.
    EXPECT_EQ(ProgressText().substr(ProgressText().find(",")), levelsBefore.substr(levelsBefore.find(",")))
        << "only the coins of the progress change";
    EXPECT_EQ(Progress().SubLevelIdx(), -1);

    game.SetNextLevel();
    Frames(1);
    EXPECT_EQ(world->ActiveScene().name, "Menu");
    EXPECT_EQ(Progress().SelectedScreenMenu(), "main");
    EXPECT_FALSE(Daily().IsPlaying());
    EXPECT_TRUE(Daily().IsDone(Day("2026-01-01")));

    // The same day again: playable, but neither the day nor its extra words pay.
    WAGameController& replay = PlayDay("2026-01-01");
    Solve(replay, {"net"});
    ASSERT_EQ(Recorder().endings.size(), 1u);
    EXPECT_EQ(Recorder().endings[0].Coins, RangeData(25, 25));
    EXPECT_TRUE(Recorder().endings[0].Star.IsReplay);
    EXPECT_EQ(Daily().LastResult()->Kind, DailyCompletion::AgainToday);
    EXPECT_EQ(Progress().Coins(), 25);

    // The next day moves the streak on, and its extra word pays as in any puzzle.
    replay.SetNextLevel();
    Frames(1);
    WAGameController& next = PlayDay("2026-01-02");
    Solve(next, {"ate"});
    EXPECT_EQ(Recorder().extraPaid, std::vector<int>{1});
    // The extra word pays first, 25 to 26, and the day's 25 coins then lead to 51; the ending's
    // range covers only the day's part.
    EXPECT_EQ(Recorder().endings[0].Coins, RangeData(26, 51));
    EXPECT_EQ(Daily().Data().Streak, 2);
    EXPECT_TRUE(Errors().empty()) << Errors()[0];
}

TEST_F(DailyGameTest, AClockSetBackPaysNothingAndLeavesTheFileAsItWas) {
    // Written in exactly the form the persister uses, with the empty puzzle included, as the test
    // later compares the file byte for byte. The saved day is eight days after the one played.
    const std::string saved =
        R"({"Version":1,"LastCompleted":"2026-01-10","Streak":4,"BestStreak":6,"PuzzleDate":"","Puzzle":{"Words":[],"HasUnlocked":false,"HasComplete":false,"ExtraWords":{"Words":[],"Redeemed":[]}}})";
    ASSERT_TRUE(Platform::Files::WriteText(DailyFile(), saved));
    Boot();
    WAGameController& game = PlayDay("2026-01-02");
    Solve(game, {"ate"});
    ASSERT_TRUE(game.IsGameEnd()) << "the puzzle is still played";
    EXPECT_EQ(Daily().LastResult()->Kind, DailyCompletion::ClockBehind);
    EXPECT_EQ(Recorder().endings[0].Coins, RangeData(0, 0));
    EXPECT_EQ(Recorder().extraPaid, std::vector<int>{0});
    EXPECT_EQ(Progress().Coins(), 0);
    const DailyProgressData& data = Daily().Data();
    EXPECT_EQ(data.LastCompleted, "2026-01-10");
    EXPECT_EQ(data.Streak, 4);
    EXPECT_EQ(data.BestStreak, 6);
    // Asks for a save after a whole puzzle was played, so equal text means that neither the streak
    // nor the played board found its way into the file.
    Persisters().SaveAll();
    EXPECT_EQ(DailyText(), saved) << "the file is as it was, byte for byte";
    EXPECT_EQ(Corrupt(), 0);
}

TEST_F(DailyGameTest, APuzzleLeftHalfwayGoesOnThatDayAndStartsAfreshOnAnother) {
    Boot();
    WAGameController& game = PlayDay("2026-01-02");
    ASSERT_TRUE(game.AssembleWord("eat"));
    ASSERT_TRUE(game.AssembleWord("ate"));
    game.ToMenuMain();
    Frames(1);
    EXPECT_FALSE(Daily().IsPlaying());
    world->NotifyQuit();
    Restart();

    PlayDay("2026-01-02");
    const SubLevelProgressData& resumed = Daily().Puzzle();
    EXPECT_EQ(resumed.Words[0].Revealed, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(resumed.ExtraWords.Words, std::vector<std::string>{"ate"});
    PlayDay("2026-01-05");  // the same puzzle on another day is a fresh one
    EXPECT_TRUE(Daily().Puzzle().Words[0].Revealed.empty());
    EXPECT_TRUE(Daily().Puzzle().ExtraWords.Words.empty());
}

TEST_F(DailyGameTest, TheFileIsReadWithTheRulesOfTheProgressFile) {
    const struct {
        const char* what;
        std::string text;
        std::string lastCompleted;
        int streak;
        int keptAside;  // copies of the file as it was
        bool saved;     // the record in memory is on the disk afterwards
    } cases[] = {
        {"missing", "", "", 0, 0, true},
        {"as written", R"({"Version":1,"LastCompleted":"2026-01-01","Streak":2,"BestStreak":2})", "2026-01-01", 2, 0, false},
        {"not JSON", "{\"Version\":1,\"LastComp", "", 0, 1, true},
        {"a value of the wrong type", R"({"LastCompleted":"2026-01-01","Streak":"many","BestStreak":3})", "2026-01-01", 1, 1, true},
        {"a day that is not a date", R"({"LastCompleted":"2026-02-30","Streak":2,"BestStreak":2})", "", 0, 1, true},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dataDir.path);
        std::filesystem::create_directories(dataDir.path);
        if (!c.text.empty()) {
            ASSERT_TRUE(Platform::Files::WriteText(DailyFile(), c.text));
        }
        world = std::make_unique<Platform::World>(log, resources, storage);
        Boot();
        EXPECT_EQ(Daily().Data().LastCompleted, c.lastCompleted) << c.what;
        // A streak of "many" cannot be read, but the day can, and a completed day counts for a
        // streak of at least 1; hence 1 and not 0. With the impossible 2026-02-30 the day is
        // cleared and the streak goes to 0.
        EXPECT_EQ(Daily().Data().Streak, c.streak) << c.what;
        EXPECT_EQ(Corrupt(), c.keptAside) << c.what;
        // The row "as written" leaves out the puzzle's fields, so its text differs from the full
        // record in memory; equal texts there would mean that loading had written the file again.
        EXPECT_EQ(DailyText() == Platform::ToJson(Daily().Data(), false), c.saved || c.text.empty()) << c.what;
        if (!c.saved) {
            EXPECT_EQ(DailyText(), c.text) << c.what << ": a file as written is not written again";
        }
        // Ended before the next case clears the directory: a world saves as it goes, and one still
        // alive would be destroyed after the new case's file was written and could write over it.
        world.reset();
    }
}

}  // namespace
