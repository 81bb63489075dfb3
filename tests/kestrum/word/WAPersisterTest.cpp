// The progress store: first run, loading and reconciling with changed content, navigation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/files/Files.h"
#include "support/WorldFixture.h"

namespace {

using namespace Kestrum::Word::Assembling;
using Platform::LogLevel;

// new_york: level "One" with sub-levels [art rat] and [top pot], level "Two" with [tea];
// hawaii: level "Three" with [sun].
StagesData SmallContent() {
    // The shape matters to the navigation test: it has a step inside a level (0/0/0 to 0/0/1), one
    // over a level end (0/0/1 to 0/1/0), one over a stage end (0/1/0 to 1/0/0) and a very last
    // puzzle. Adding a level or sub-level here changes that table and the expected save text of
    // the first run.
    return StagesData({
        StageData(StaticStageData({"new_york", "New York"}, false),
                  {LevelData({"one", "One"}, {SubLevelData({"art", "rat"}), SubLevelData({"top", "pot"})}),
                   LevelData({"two", "Two"}, {SubLevelData({"tea"})})}),
        StageData(StaticStageData({"hawaii", "Hawaii"}, false), {LevelData({"three", "Three"}, {SubLevelData({"sun"})})}),
    });
}

class WAPersisterTest : public TestSupport::WorldFixture {
protected:
    // Holds the level content and the dictionary, apart from the save in dataDir, so a test can
    // change the content between runs and leave the save as it is.
    TestSupport::TempDirectory assets;
    // This and persister point into the current world and are set by Start. Restart replaces the
    // world, so neither may be used again until Start has run once more.
    Kestrum::Serialization::GamePersisters* system = nullptr;
    WAPersister* persister = nullptr;

    void SetUp() override {
        resources.AddRoot(assets.path);
        WriteContent(SmallContent());
        // Each word of the content has to be listed, or the content is refused as not playable.
        // "tar" and "opt" are there for the changed content, "ART" and "RAT" for the case-only
        // change; "TAR" is left out on purpose, as the extra-word test needs it to be unknown.
        ASSERT_TRUE(Platform::Files::WriteText(assets.path / "dictionary_en.txt",
                                               "art\nrat\ntar\ntop\npot\nopt\ntea\nsun\nART\nRAT\n"));
    }
    // Has to come before Start, which reads the content. A failed ASSERT_TRUE leaves only this
    // helper: the test is marked as failed but runs on.
    void WriteContent(const StagesData& content) {
        ASSERT_TRUE(Platform::Files::WriteText(assets.path / "stagedata.json", Platform::ToJson(content, true)));
    }
    std::filesystem::path SavePath() const { return dataDir.path / "wadata.txt"; }
    // The game itself writes compact text, so a save written with pretty on changes visibly as
    // soon as the game saves over it. Tests that expect no rewrite pass true for that reason.
    void WriteSave(const GameProgressData& progress, bool pretty = false) {
        ASSERT_TRUE(Platform::Files::WriteText(SavePath(), Platform::ToJson(progress, pretty)));
    }
    std::string SaveText() const { return Platform::Files::ReadText(SavePath()).value_or("<none>"); }
    // Starts the progress store as the engine does: a system with the persister below it.
    WAPersister& Start() {
        Platform::SceneObject& root = world->CreateObject("GamePersisters");
        system = &root.AddComponent<Kestrum::Serialization::GamePersisters>();
        persister = &root.CreateChild("WAPersister").AddComponent<WAPersister>();
        // Comes last, when the persister already hangs below the system. After Start returns, the
        // save has been loaded and matched with the content, so tests can check the progress and
        // the log straight away.
        system->InitSystem();
        return *persister;
    }
    std::vector<std::string> Infos() const { return sink.Lines(LogLevel::Info); }
    // The copies and moved files kept for recovery.
    std::vector<std::filesystem::path> KeptAside() const {
        // A directory is listed in no fixed order, so callers check that there is one file before
        // they look at the first.
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path))
            if (entry.path().extension() == ".corrupt") kept.push_back(entry.path());
        return kept;
    }
    // A new run on the same files.
    void Restart() {
        // Clearing the sink makes Errors and Infos tell only of the new run. The data directory is
        // not touched, which is what lets the next Start find the earlier save.
        sink.Clear();
        world = std::make_unique<Platform::World>(log, resources, storage);
    }
    void RemoveDataFiles() const {
        // Takes away the save and the copies kept aside, so that the next case of a table counts
        // only its own.
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path)) std::filesystem::remove(entry.path());
    }
};

// Every case of the tables below starts from this: level "One" solved, the puzzle of level "Two"
// current, 130 coins.
GameProgressData PlayedProgress() {
    GameProgressData played(SmallContent());
    played.Coins = 130;
    played.CurLevel = 1;
    played.CurSubLevel = 0;
    auto& one = played.Stages[0].Levels[0];
    one.HasUnlocked = true;
    for (auto& subLevel : one.SubLevels) subLevel.HasUnlocked = subLevel.HasComplete = true;
    one.SubLevels[0].ExtraWords.AddNewWord("tar");
    // Pays for "tar" at once, so it stands in both Words and Redeemed. The case with the solved
    // flag as null finds this sub-level in the text by its extra word.
    one.SubLevels[0].ExtraWords.Redeem();
    played.Stages[0].Levels[1].HasUnlocked = played.Stages[0].Levels[1].SubLevels[0].HasUnlocked = true;
    played.Stages[0].Levels[1].SubLevels[0].Words[0].Revealed = {1};
    return played;
}

// The search goes on behind the inserted text. That is needed because a replacement may contain
// what it replaces: "Coins":130 becomes "Coins":130.0, and searching from the same place again
// would never end. The searched text must not be empty, and a text without a match comes back
// unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST_F(WAPersisterTest, FirstRunSavesFreshProgressAndUnlocksTheFirstPuzzle) {
    WAPersister& p = Start();
    // The file is written before the first puzzle is unlocked: HasUnlocked is false throughout
    // this text, while the progress in memory already has it true for level "One" and its first
    // sub-level. Comparing the whole text also fixes the names and the order of the keys, on which
    // saves of earlier runs depend.
    EXPECT_EQ(SaveText(),
              R"({"Coins":0,"CurStage":0,"CurLevel":0,"CurSubLevel":-1,"IsSfxOn":true,"IsBgmOn":true,"Stages":[)"
              R"({"StaticData":{"Identity":{"Id":"new_york","Name":"New York"},"IsMiniGame":false},"Levels":[)"
              R"({"Identity":{"Id":"one","Name":"One"},"SubLevels":[)"
              R"({"Words":[{"Word":"art","Revealed":[]},{"Word":"rat","Revealed":[]}],"HasUnlocked":false,)"
              R"("HasComplete":false,"ExtraWords":{"Words":[],"Redeemed":[]}},)"
              R"({"Words":[{"Word":"top","Revealed":[]},{"Word":"pot","Revealed":[]}],"HasUnlocked":false,)"
              R"("HasComplete":false,"ExtraWords":{"Words":[],"Redeemed":[]}}],"HasUnlocked":false},)"
              R"({"Identity":{"Id":"two","Name":"Two"},"SubLevels":[)"
              R"({"Words":[{"Word":"tea","Revealed":[]}],"HasUnlocked":false,"HasComplete":false,)"
              R"("ExtraWords":{"Words":[],"Redeemed":[]}}],"HasUnlocked":false}]},)"
              R"({"StaticData":{"Identity":{"Id":"hawaii","Name":"Hawaii"},"IsMiniGame":false},"Levels":[)"
              R"({"Identity":{"Id":"three","Name":"Three"},"SubLevels":[)"
              R"({"Words":[{"Word":"sun","Revealed":[]}],"HasUnlocked":false,"HasComplete":false,)"
              R"("ExtraWords":{"Words":[],"Redeemed":[]}}],"HasUnlocked":false}]}],"PendingBonusStage":-1,"HasSeenTutorial":false})");
    EXPECT_EQ(Infos(), (std::vector<std::string>{"data doesnt exist, create new"}));
    // Unlocking the first puzzle does not enter it; the position stays before it until
    // SetNextLevel moves to 0.
    EXPECT_EQ(p.SubLevelIdx(), -1);
    EXPECT_EQ(p.Coins(), 0);
    EXPECT_TRUE(p.IsSfxOn() && p.IsBgmOn());
    EXPECT_TRUE(p.Stages()[0].Levels[0].HasUnlocked && p.Stages()[0].Levels[0].SubLevels[0].HasUnlocked);
    EXPECT_FALSE(p.Stages()[0].Levels[0].SubLevels[1].HasUnlocked);
    EXPECT_FALSE(p.Stages()[0].Levels[1].HasUnlocked || p.Stages()[1].Levels[0].HasUnlocked);
    EXPECT_EQ(p.SelectedScreenMenu(), "main");
}

TEST_F(WAPersisterTest, SavedProgressComesBackEqualAndIsNotRewritten) {
    GameProgressData saved(SmallContent());
    saved.Coins = 130;
    saved.CurStage = 0;
    saved.CurLevel = 1;
    saved.CurSubLevel = 0;
    saved.IsBgmOn = false;
    saved.Stages[0].Levels[0].SubLevels[0].Words[1].Revealed = {2, 0};
    saved.Stages[0].Levels[0].SubLevels[0].ExtraWords.AddNewWord("tar");
    // Written pretty, so that a save by the game, which is compact, would show as a difference
    // even if the values were equal.
    WriteSave(saved, true);
    const std::string before = SaveText();

    WAPersister& p = Start();
    // The comparison takes in the order of the revealed positions {2, 0} and the locked state of
    // the current puzzle: loading neither sorts the one nor unlocks the other.
    EXPECT_EQ(p.Progress(), saved);
    EXPECT_EQ(SaveText(), before) << "nothing changed, nothing saved";
    EXPECT_TRUE(sink.Entries().empty());
    EXPECT_EQ(p.SubLevel().Words[0].Word, "tea");

    // Setting coins changes the progress in memory; the check of the file comes after SaveAll,
    // which writes it.
    p.SetCoins(7);
    system->SaveAll();
    EXPECT_EQ(Platform::FromJson<GameProgressData>(SaveText())->Coins, 7);
}

TEST_F(WAPersisterTest, ChangedContentIsTakenOverWithOneLinePerChange) {
    GameProgressData saved(SmallContent());
    saved.CurSubLevel = 0;
    auto& first = saved.Stages[0].Levels[0].SubLevels[0];
    // These positions belong to "rat", which the content below replaces by "tar". The word count
    // stays 2, so only the word is exchanged and the positions are kept.
    first.Words[1].Revealed = {0, 1};
    first.HasComplete = true;
    saved.Stages[0].Levels[0].SubLevels[1].HasComplete = true;
    // This position is lost, in contrast to the one above: the sub-level grows from two words to
    // three, and then its whole word list is built anew.
    saved.Stages[0].Levels[0].SubLevels[1].Words[0].Revealed = {1};
    WriteSave(saved, true);

    StagesData content = SmallContent();
    content.Stages[0].StaticData.Identity.Name = "NEW YORK";   // case only: kept as saved
    content.Stages[1].StaticData.Identity.Name = "Big Island";
    content.Stages[0].Levels[1].Identity.Name = "Second";
    content.Stages[0].Levels[0].SubLevels[0].Words[1] = "tar";  // same count: only that word
    content.Stages[0].Levels[0].SubLevels[1].Words.push_back("opt");  // gained a word
    WriteContent(content);

    WAPersister& p = Start();
    // The lines follow the tree from stage 0 on, and the order is part of the check. A sub-level
    // with a new word count gives one line for each word it has now, so one added word makes three
    // lines. "NEW YORK" gives none.
    EXPECT_EQ(Infos(), (std::vector<std::string>{
                           "word data is updated because it's different = tar",
                           "word is updated because of different length = top",
                           "word is updated because of different length = pot",
                           "word is updated because of different length = opt",
                           "level data name is updated = Second",
                           "stage data name is updated = Big Island",
                       }));
    const auto& stage = p.Stages()[0];
    EXPECT_EQ(stage.StaticData.Identity.Name, "New York");
    EXPECT_EQ(stage.Levels[0].SubLevels[0].Words[1].Word, "tar");
    // Positions are kept by index and not by letter: {0, 1} showed "r" and "a" of "rat" and now
    // shows "t" and "a" of "tar".
    EXPECT_EQ(stage.Levels[0].SubLevels[0].Words[1].Revealed, (std::vector<int>{0, 1}));
    EXPECT_TRUE(stage.Levels[0].SubLevels[0].HasComplete);
    const auto& grown = stage.Levels[0].SubLevels[1];
    // WordData("top") has nothing revealed, so equality also proves that the saved position 1 is
    // gone.
    EXPECT_EQ(grown.Words, (std::vector<WordData>{WordData("top"), WordData("pot"), WordData("opt")}));
    EXPECT_TRUE(grown.HasComplete) << "stays complete";
    EXPECT_EQ(*Platform::FromJson<GameProgressData>(SaveText()), p.Progress()) << "saved at once";
}

TEST_F(WAPersisterTest, ACaseOnlyDifferenceChangesNothingAndSavesNothing) {
    WriteSave(GameProgressData(SmallContent()), true);
    const std::string before = SaveText();
    StagesData content = SmallContent();
    content.Stages[0].StaticData.Identity.Name = "new york";
    // Upper-case words pass the content check only because the dictionary of SetUp lists them in
    // that form too.
    content.Stages[0].Levels[0].SubLevels[0].Words = {"ART", "RAT"};
    WriteContent(content);
    Start();
    EXPECT_EQ(SaveText(), before);
    EXPECT_TRUE(Infos().empty());
}

TEST_F(WAPersisterTest, NavigationAcrossLevelAndStageEnds) {
    WAPersister& p = Start();
    struct Step {
        // Sub-level -1 stands before the first puzzle of the level, as in fresh progress.
        int stage, level, subLevel;
        bool next;                // what SetNextLevel returns from here
        int toStage, toLevel, toSubLevel;
        int unlockStage, unlockLevel, unlockSubLevel;  // what UnlockNext unlocks from here
        bool lastLevel, lastStage;
    };
    // Level "One" has two sub-levels, so from 0/0/1 the next puzzle is 0/1/0. After the very last
    // puzzle there is nowhere to go: SetNextLevel returns false and stays at 1/0/0, and UnlockNext
    // unlocks that same puzzle. IsLastLevel holds for the last level of its own stage, so 0/1/0 is
    // a last level without being in the last stage.
    const Step steps[] = {
        {0, 0, -1, true, 0, 0, 0, 0, 0, 0, false, false},
        {0, 0, 0, true, 0, 0, 1, 0, 0, 1, false, false},
        {0, 0, 1, true, 0, 1, 0, 0, 1, 0, false, false},  // last sub-level of a level
        {0, 1, 0, true, 1, 0, 0, 1, 0, 0, true, false},   // last puzzle of a stage
        {1, 0, 0, false, 1, 0, 0, 1, 0, 0, true, true},   // the very last puzzle
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.stage) + "/" + std::to_string(s.level) + "/" + std::to_string(s.subLevel));
        // Stages gives access to the live tree, so this locks everything again. Otherwise a puzzle
        // opened by an earlier step, or by Start, would let the check below pass without
        // UnlockNext doing anything.
        for (auto& stage : p.Stages())
            for (auto& level : stage.Levels) {
                level.HasUnlocked = false;
                for (auto& subLevel : level.SubLevels) subLevel.HasUnlocked = false;
            }
        p.SetStageIdx(s.stage);
        p.SetLevelIdx(s.level);
        p.SetSubLevelIdx(s.subLevel);
        // With -1 no puzzle is current, so these two questions are asked only from a real one.
        if (s.subLevel >= 0) {
            EXPECT_EQ(p.IsLastLevel(), s.lastLevel);
            EXPECT_EQ(p.IsLastStage(), s.lastStage);
        }
        // Has to run before SetNextLevel, as both start from the current position. After the move,
        // UnlockNext would open the puzzle one further on.
        p.UnlockNext();
        EXPECT_EQ(p.SubLevelIdx(), s.subLevel) << "unlocking does not move";
        const auto& level = p.Stages()[s.unlockStage].Levels[s.unlockLevel];
        EXPECT_TRUE(level.HasUnlocked);
        EXPECT_TRUE(level.SubLevels[s.unlockSubLevel].HasUnlocked);
        EXPECT_EQ(p.SetNextLevel(), s.next);
        EXPECT_EQ(p.StageIdx(), s.toStage);
        EXPECT_EQ(p.LevelIdx(), s.toLevel);
        EXPECT_EQ(p.SubLevelIdx(), s.toSubLevel);
    }
}

TEST_F(WAPersisterTest, SavedProgressBeyondTheContentIsKeptAndTheCurrentPuzzleMovesInside) {
    GameProgressData saved(SmallContent());
    saved.Stages.push_back(saved.Stages[1]);  // a stage the content no longer has
    saved.Stages[2].StaticData.Identity.Name = "Gone";
    // Becomes sub-level 2 of a level that has two in the content. Its word is not in the
    // dictionary, which is no obstacle: it is the level content whose words must all be listed
    // there.
    saved.Stages[0].Levels[0].SubLevels.emplace_back(SubLevelData({"extra"}));
    // Stage 2 exists in the save but not in the content, and the content decides. It ends at stage
    // 1, which has one level with one sub-level, so 2/4/9 becomes 1/0/0.
    saved.CurStage = 2;
    saved.CurLevel = 4;
    saved.CurSubLevel = 9;
    saved.Coins = 55;
    WriteSave(saved);

    WAPersister& p = Start();
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("the current puzzle (stage 2, level 4, sub-level 9) is not in the level content, so it "
                               "is now stage 1, level 0, sub-level 0"),
              std::string::npos)
        << Errors()[0];
    EXPECT_EQ(KeptAside().size(), 1u) << "the player's place in the file outlives the move";
    ASSERT_EQ(p.Stages().size(), 3u);
    EXPECT_EQ(p.Stages()[2].StaticData.Identity.Name, "Gone") << "left untouched";
    EXPECT_EQ(p.Stages()[0].Levels[0].SubLevels.size(), 3u);
    EXPECT_EQ(p.SubLevel().Words[0].Word, "sun");
    EXPECT_EQ(p.Coins(), 55);
}

TEST_F(WAPersisterTest, SavedProgressWithoutAnyUsablePuzzleStartsTheTreeAfresh) {
    WriteSave(GameProgressData(SmallContent()));
    // Two things are wrong here, the stages given as a text and a key the game does not know, yet
    // one error line covers the file. Coins and the sound switch can be read, so they outlive the
    // loss of the tree.
    ASSERT_TRUE(Platform::Files::WriteText(SavePath(), R"({"Coins":42,"IsSfxOn":false,"Stages":"lost","Extra":1})"));
    WAPersister& p = Start();
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(p.Stages().size(), 2u);
    EXPECT_EQ(p.Coins(), 42);
    EXPECT_FALSE(p.IsSfxOn());
    EXPECT_TRUE(p.Stages()[0].Levels[0].SubLevels[0].HasUnlocked);
}

TEST_F(WAPersisterTest, StrayRevealedPositionsAreDropped) {
    GameProgressData saved(SmallContent());
    // "art" has the positions 0 to 2, so 7 and -1 go, and so does the second 0. This matters
    // because a word is complete once as many positions as letters are revealed: three entries
    // such as {0, 7, 2} would otherwise pass for a solved word.
    saved.Stages[0].Levels[0].SubLevels[0].Words[0].Revealed = {0, 7, -1, 0, 2};
    WriteSave(saved);
    WAPersister& p = Start();
    EXPECT_EQ(p.Stages()[0].Levels[0].SubLevels[0].Words[0].Revealed, (std::vector<int>{0, 2}));
}

// Found by fuzzing the save file: solving the last puzzle of a level wrote past the end of a
// saved tree that lacks the next level's sub-levels, or the next stage's levels. Within the
// content such a tree is filled in when it loads; beyond the content it stays as saved.
TEST_F(WAPersisterTest, UnlockingAPuzzleTheSaveLacksUnlocksNothing) {
    const struct {
        const char* what;
        std::function<void(GameProgressData&)> shape;
    } cases[] = {
        {"a level without sub-levels",
         [](GameProgressData& saved) {
             // Appended as level 2 behind the two levels of the content, so loading does not fill
             // it. The current puzzle is the only one of level 1, and the next would be 0/2/0,
             // which does not exist.
             saved.Stages[0].Levels.emplace_back(LevelData({"gone", "Gone"}, {}));
             saved.CurLevel = 1;
         }},
        {"a stage without levels",
         [](GameProgressData& saved) {
             // The same one step higher: an empty stage 2 follows the last puzzle of stage 1, so
             // the next would be 2/0/0.
             saved.Stages.emplace_back(StageData(StaticStageData({"hawaii", "Gone"}, false), {}));
             saved.CurStage = 1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        GameProgressData saved(SmallContent());
        // Set before the shape is applied, so that each case only has to name the level or stage
        // it starts from.
        saved.CurSubLevel = 0;
        c.shape(saved);
        WriteSave(saved);
        WAPersister& p = Start();
        // Empty parts beyond the content are no damage when loading; the error comes only when
        // something is to be unlocked in them.
        ASSERT_TRUE(Errors().empty());
        const GameProgressData before = p.Progress();

        p.UnlockNext();
        // Comparing the whole progress shows that no flag is set halfway, such as that of the
        // empty level "Gone".
        EXPECT_EQ(p.Progress(), before);
        EXPECT_EQ(Errors(), (std::vector<std::string>{"the puzzle after stage " + std::to_string(p.StageIdx()) +
                                                      ", level " + std::to_string(p.LevelIdx()) + ", sub-level " +
                                                      std::to_string(p.SubLevelIdx()) +
                                                      " is not in the saved progress; nothing is unlocked"}));
        // Moving on still works; the game then finds no such puzzle and goes back to the menu.
        EXPECT_TRUE(p.SetNextLevel());
    }
}

// A hand-edited or foreign save: what says the same in another JSON type is read as it says; what
// cannot be read, is out of range or has to be reset costs the file a copy kept aside, byte for
// byte, and one error line saying what was dropped, and the repaired progress is saved at once.
TEST_F(WAPersisterTest, WrongTypedSavesAreReadAsTheySayOrKeptAsideWithOneLine) {
    const GameProgressData played = PlayedProgress();
    // Has to be compact, because the searched pieces below contain no spaces. Replaced leaves the
    // text alone when it finds nothing, so a change to PlayedProgress or to a key has to be
    // carried over to these pieces, or a case would test an undamaged save.
    const std::string text = Platform::ToJson(played, false);
    const auto& two = [](const WAPersister& p) -> const LevelProgressData& { return p.Stages()[0].Levels[1]; };
    const struct {
        const char* what;
        std::string save;
        // False means the value is understood and nothing is reported or rewritten; true means a
        // copy, one error line and a repaired save. Whole numbers count as read in any notation:
        // 130.0, 1.3e2 and "130" all give 130, while 130.5 gives 0. Out of range goes to the
        // nearer end: -5 gives 0, and 2147483648, one more than a 32-bit int holds, gives
        // CoinsMax.
        bool keptAside;
        std::function<void(const WAPersister&)> check;
    } cases[] = {
        {"true and false as 1 and 0", Replaced(Replaced(text, "true", "1"), "false", "0"), false,
         [&](const WAPersister& p) { EXPECT_EQ(p.Progress(), played); }},
        {"coins as 130.0", Replaced(text, "\"Coins\":130", "\"Coins\":130.0"), false,
         [](const WAPersister& p) { EXPECT_EQ(p.Coins(), 130); }},
        {"coins as 1.3e2", Replaced(text, "\"Coins\":130", "\"Coins\":1.3e2"), false,
         [](const WAPersister& p) { EXPECT_EQ(p.Coins(), 130); }},
        {"coins as a text", Replaced(text, "\"Coins\":130", "\"Coins\":\"130\""), false,
         [](const WAPersister& p) { EXPECT_EQ(p.Coins(), 130); }},
        {"a switch as a text", Replaced(text, "\"IsSfxOn\":true", "\"IsSfxOn\":\"false\""), false,
         [](const WAPersister& p) { EXPECT_FALSE(p.IsSfxOn()); }},
        {"coins beyond an int", Replaced(text, "\"Coins\":130", "\"Coins\":2147483648"), true,
         [](const WAPersister& p) { EXPECT_EQ(p.Coins(), Constants::CoinsMax); }},
        {"coins beyond the most a player holds", Replaced(text, "\"Coins\":130", "\"Coins\":2147483647"), true,
         [](const WAPersister& p) { EXPECT_EQ(p.Coins(), Constants::CoinsMax); }},
        {"coins below 0", Replaced(text, "\"Coins\":130", "\"Coins\":-5"), true,
         [](const WAPersister& p) { EXPECT_EQ(p.Coins(), 0); }},
        {"coins with a fraction", Replaced(text, "\"Coins\":130", "\"Coins\":130.5"), true,
         [](const WAPersister& p) { EXPECT_EQ(p.Coins(), 0); }},
        {"coins as a list", Replaced(text, "\"Coins\":130", "\"Coins\":[130]"), true,
         [](const WAPersister& p) { EXPECT_EQ(p.Coins(), 0); }},
        {"a solved flag as null", Replaced(text, "\"HasComplete\":true,\"ExtraWords\":{\"Words\":[\"tar\"]",
                                           "\"HasComplete\":null,\"ExtraWords\":{\"Words\":[\"tar\"]"),
         true,
         [](const WAPersister& p) {
             // The replaced piece includes the extra word "tar", which only this sub-level has, so
             // its neighbour keeps its flag. Null is read as not solved.
             EXPECT_FALSE(p.Stages()[0].Levels[0].SubLevels[0].HasComplete);
             EXPECT_TRUE(p.Stages()[0].Levels[0].SubLevels[1].HasComplete);
         }},
        {"a key the game does not know", Replaced(text, "\"Coins\":130,", "\"Coins\":130,\"Gems\":5,"), true,
         [&](const WAPersister& p) { EXPECT_EQ(p.Progress(), played); }},
        {"stages as an object",
         Replaced(Replaced(text, "\"Stages\":[", "\"Stages\":{\"all\":["), "],\"PendingBonusStage\"",
                  "]},\"PendingBonusStage\""),
         true,
         [](const WAPersister& p) {
             // The list is wrapped in an object under the key "all" and closed again before
             // PendingBonusStage. The text stays valid JSON with a wrong type, so the file is
             // repaired in part and not treated as damaged.
             EXPECT_EQ(p.Stages().size(), 2u) << "the stages start afresh";
             EXPECT_FALSE(p.Stages()[0].Levels[0].SubLevels[0].HasComplete);
             EXPECT_EQ(p.Coins(), 130) << "what could be read is kept";
         }},
        {"the current level without sub-levels",
         Replaced(text, Platform::ToJson(played.Stages[0].Levels[1].SubLevels[0], false), ""), true,
         [&](const WAPersister& p) {
             // Cutting out the only sub-level leaves an empty list. The level is within the
             // content, so it is filled in from there.
             ASSERT_EQ(two(p).SubLevels.size(), 1u) << "its puzzle comes back from the content";
             EXPECT_TRUE(two(p).SubLevels[0].HasUnlocked) << "open to the player, as it was current";
             EXPECT_EQ(p.Stages()[0].Levels[0], played.Stages[0].Levels[0]) << "the rest of the tree stays";
             EXPECT_EQ(p.Coins(), 130);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Must come before the save is written. Without it, copies kept by earlier cases would add
        // to the single one expected below.
        RemoveDataFiles();
        ASSERT_TRUE(Platform::Files::WriteText(SavePath(), c.save));
        WAPersister& p = Start();
        c.check(p);
        const std::vector<std::filesystem::path> kept = KeptAside();
        if (!c.keptAside) {
            // The message after << is built only when the check fails, so front is not called on
            // an empty list.
            EXPECT_TRUE(Errors().empty()) << Errors().front();
            EXPECT_TRUE(kept.empty());
            EXPECT_EQ(SaveText(), c.save) << "nothing lost, nothing rewritten";
            continue;
        }
        ASSERT_EQ(Errors().size(), 1u);
        ASSERT_EQ(kept.size(), 1u);
        // Proves that the copy holds the text from before the repair, since by now the save itself
        // has been rewritten.
        EXPECT_EQ(Platform::Files::ReadText(kept[0]), c.save) << "the file as it was";
        EXPECT_NE(Errors()[0].find("is read in part: "), std::string::npos) << Errors()[0];
        EXPECT_NE(Errors()[0].find(kept[0].string()), std::string::npos) << Errors()[0];
        const auto repaired = Platform::FromJson<GameProgressData>(SaveText());
        ASSERT_TRUE(repaired.has_value());
        // No SaveAll has been called, so the coins in the file can only come from the save made
        // while loading.
        EXPECT_EQ(repaired->Coins, p.Coins()) << "the repair is saved at once";
        EXPECT_EQ(repaired->Stages.size(), p.Stages().size());
    }
}

TEST_F(WAPersisterTest, ExtraWordsNoSwipeCouldHaveFoundAreDroppedWhenTheSaveLoads) {
    GameProgressData saved = PlayedProgress();
    // The wheel of [art rat] spells "tar"; "top" is not in its letters, "TAR" and "zzz" are in no
    // dictionary, and a word found twice is found once.
    ExtraWordData& extra = saved.Stages[0].Levels[0].SubLevels[0].ExtraWords;
    // "tar" and "rat" stay, in their order of first appearance. "rat" is kept although it is also
    // one of the puzzle's own words.
    extra.Words = {"top", "tar", "TAR", "", "tar", "rat"};
    for (int i = 0; i < 20000; ++i) extra.Words.push_back("zzz" + std::to_string(i));
    // "tart" needs a second "t", is not in the dictionary and is not among the words found.
    extra.Redeemed = {"tar", "tart", "tar"};
    WriteSave(saved);

    WAPersister& p = Start();
    const ExtraWordData& kept = p.Stages()[0].Levels[0].SubLevels[0].ExtraWords;
    EXPECT_EQ(kept.Words, (std::vector<std::string>{"tar", "rat"}));
    EXPECT_EQ(kept.Redeemed, (std::vector<std::string>{"tar"}));
    ASSERT_EQ(Errors().size(), 1u);
    // Dropped are 20004 entries of Words ("top", "TAR", the empty one, the second "tar" and the
    // 20000 made-up ones) and 2 of Redeemed ("tart" and the second "tar"), 20006 together. All of
    // them share one error line.
    EXPECT_NE(Errors()[0].find("20006 extra words"), std::string::npos) << Errors()[0];
    EXPECT_EQ(KeptAside().size(), 1u);
}

TEST_F(WAPersisterTest, ASaveThatCannotBeReadIsLeftAsItIsAndNotWrittenOver) {
    // A link that leads to itself: the system refuses to open it, as it refuses a file it may
    // not read (which root, running these tests, may always read).
    std::filesystem::create_symlink(SavePath().filename(), SavePath());
    WAPersister& p = Start();
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("cannot be read"), std::string::npos) << Errors()[0];
    EXPECT_NE(Errors()[0].find("this run does not save over it"), std::string::npos) << Errors()[0];
    EXPECT_TRUE(Infos().empty()) << "it is not missing";
    EXPECT_TRUE(p.Stages()[0].Levels[0].SubLevels[0].HasUnlocked) << "the game runs on fresh progress";
    // Gives SaveAll something new to write, so the link staying in place shows that saving is held
    // back for the whole run and not just while loading.
    p.SetCoins(40);
    system->SaveAll();
    // Looks at the link itself without following it, which would fail on a link that leads to
    // itself.
    EXPECT_TRUE(std::filesystem::is_symlink(SavePath())) << "left where it is";
    EXPECT_TRUE(KeptAside().empty()) << "not taken for damage";

    // The next start tries the file again.
    std::filesystem::remove(SavePath());
    GameProgressData saved = PlayedProgress();
    WriteSave(saved);
    Restart();
    // The 40 coins of the run before are gone and the 130 of the file are back: a run that could
    // not read the save leaves no trace in it.
    EXPECT_EQ(Start().Progress(), saved);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(WAPersisterTest, AnOversizeSaveIsMovedAsideLikeADamagedOne) {
    {
        // Sparse: the size costs no disk.
        std::ofstream out(SavePath());
        out << Platform::ToJson(PlayedProgress(), false);
    }
    // The cast comes before the shift because 64 << 30, about 68.7 billion, does not fit into a
    // 32-bit int. The file begins with a readable save, but its size alone decides.
    std::filesystem::resize_file(SavePath(), std::uintmax_t{64} << 30);
    WAPersister& p = Start();
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("is larger than " + std::to_string(WAPersister::kMaxSaveBytes / (1024 * 1024)) + " MB"),
              std::string::npos)
        << Errors()[0];
    ASSERT_EQ(KeptAside().size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(KeptAside()[0]), std::uintmax_t{64} << 30) << "moved, not copied";
    EXPECT_EQ(p.Progress().Coins, 0) << "fresh progress";
    EXPECT_EQ(Platform::FromJson<GameProgressData>(SaveText()), GameProgressData(SmallContent())) << "saved at once";
}

TEST_F(WAPersisterTest, ADamagedSaveFileIsKeptAsideAndFreshProgressBegins) {
    // Cut off in the middle of a key, so this is no JSON at all. Unlike a save with a wrong type,
    // nothing is picked out of it: the 12 coins before the break are lost and the player starts
    // with 0.
    ASSERT_TRUE(Platform::Files::WriteText(SavePath(), R"({"Coins":12,"Stages":[{"Stat)"));
    WAPersister& p = Start();
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find(".corrupt"), std::string::npos);
    EXPECT_EQ(p.Coins(), 0);
    EXPECT_EQ(*Platform::FromJson<GameProgressData>(SaveText()), GameProgressData(SmallContent()));
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.path))
        if (entry.path().extension() == ".corrupt") {
            ++kept;
            EXPECT_EQ(Platform::Files::ReadText(entry.path()), R"({"Coins":12,"Stages":[{"Stat)");
        }
    EXPECT_EQ(kept, 1);
}

TEST_F(WAPersisterTest, MissingOrBrokenContentEndsTheProgramWithOneError) {
    const struct {
        const char* what;
        std::string text;  // empty: no resource at all
        // Compared as the full and only error line. The broken text is 11 bytes long, hence "byte
        // 11". In the last case "sun" is in the dictionary and "nus" is not, so the message has to
        // name the second word.
        std::string error;
    } cases[] = {
        {"missing", "", "the level content \"stagedata\" is missing; the game cannot start"},
        {"broken", "{\"Stages\":[", "the level content \"stagedata\" cannot be read: the text is not valid JSON (the text ends too early at byte 11); the "
                                    "game cannot start"},
        {"empty level", R"({"Stages":[{"StaticData":{"Identity":{"Id":"hawaii"}},"Levels":[{"SubLevels":[]}]}]})",
         "the level content \"stagedata\" is not playable: stage 0 \"hawaii\", level 0: has no sub-levels; the game "
         "cannot start"},
        {"unknown word", R"({"Stages":[{"StaticData":{"Identity":{"Id":"hawaii"}},"Levels":[{"SubLevels":[{"Words":["sun","nus"]}]}]}]})",
         "the level content \"stagedata\" is not playable: stage 0 \"hawaii\", level 0, sub-level 0: word \"nus\" is not "
         "in the dictionary; the game cannot start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sink.Clear();
        // The request to quit and the exit code belong to the world, so each case needs a new one
        // to start without them.
        world = std::make_unique<Platform::World>(log, resources, storage);
        // SetUp has written good content, which has to go, or the "missing" case would find it.
        std::filesystem::remove(assets.path / "stagedata.json");
        if (!c.text.empty()) {
            ASSERT_TRUE(Platform::Files::WriteText(assets.path / "stagedata.json", c.text));
        }
        Start();
        EXPECT_EQ(Errors(), (std::vector<std::string>{c.error}));
        // The program is asked to end and does not exit inside Start, which is why the test can go
        // on and look at the world.
        EXPECT_TRUE(world->QuitRequested());
        EXPECT_EQ(world->ExitCode(), 1);
        EXPECT_FALSE(Platform::Files::Exists(SavePath())) << "nothing is written without content";
    }
}

}  // namespace
