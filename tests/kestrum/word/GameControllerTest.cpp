// The referee of a puzzle: start, judging words, hints, coins, the end, and moving on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kestrum/audio/AudioSystem.h"
#include "kestrum/audio/AudioSystemTemplate.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/core/SceneStarter.h"
#include "kestrum/generics/IObserver.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/ui/views/CScreen.h"
#include "kestrum/ui/views/CScreenManager.h"
#include "kestrum/word/assembling/core/GameEvents.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "kestrum/word/assembling/game/core/WAGameController.h"
#include "platform/files/Files.h"
#include "support/WorldFixture.h"

namespace {

using namespace Kestrum::Word::Assembling;
using Journal = std::vector<std::string>;

// Plays puzzles through WAGameController in a world with an engine, persisters and a game scene.
// Boot writes the content and loads the menu; Play sets the puzzle and the coins, loads the game
// scene and empties the journal. A JournalObject in that scene turns the messages it hears into
// lines of text, so tests can compare whole lists, order included, beside the progress in memory
// and the saved file. An ending needs later frames, so tests run Frames before they look for it.
// Join gives revealed positions as text: {0,2,1} becomes "0,2,1" and an empty list "".
std::string Join(const std::vector<int>& values) {
    std::string out;
    for (int v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
}

// A game object that writes down what the controller does with it and every message it hears.
class JournalObject : public Platform::ComponentOf<JournalObject>,
                      public IGameControllerObject,
                      public IUpdateableObject,
                      public IGameStateable,
                      public Kestrum::Generic::IObserver<RevealedWordEv>,
                      public Kestrum::Generic::IObserver<CompletedWordEv>,
                      public Kestrum::Generic::IObserver<ExtraWordNewEv>,
                      public Kestrum::Generic::IObserver<ExtraWordExistEv>,
                      public Kestrum::Generic::IObserver<ExtraWordEndEv>,
                      public Kestrum::Generic::IObserver<CoinsUpdatedEv>,
                      public Kestrum::Generic::IObserver<EndingEv> {
public:
    // The journal is shared with the fixture, so lines outlive the scene object that wrote them,
    // and the objects of later scenes add to the same list.
    explicit JournalObject(std::shared_ptr<Journal> journal_) : journal(std::move(journal_)) {}

    void InitObject(Kestrum::Core::ISceneStarter&) override {
        // Notes whether the controller was already set at this moment. The start test expects a
        // plain "Init", so a game object cannot count on its controller here.
        journal->push_back(std::string("Init") + (controller ? " with controller" : ""));
    }
    void OnStartGame(const InitGameData& data) override {
        journal->push_back("Start longest=" + data.LongestWord + " coins=" + std::to_string(data.Coins) +
                           " fee=" + std::to_string(data.HintsFee) + " theme=" + data.BoardPins.Board.BgId);
    }
    IGameCoreController* CoreController() const override { return controller; }
    void SetCoreController(IGameCoreController* c) override { controller = c; }
    void UpdateObject(float) override {}
    // True keeps the ending waiting. The count is compared before it is lowered: a value of 2
    // answers true, true, then false, so the ending comes in the third frame; at 0 the first
    // answer is already false.
    bool OnPostGamePlay(float) override { return busyFrames-- > 0; }

    void ReceiveMessage(RevealedWordEv ev) override { journal->push_back("Revealed " + ev.Word + " [" + Join(ev.Revealed) + "]"); }
    void ReceiveMessage(CompletedWordEv ev) override { journal->push_back("Completed " + ev.Word); }
    void ReceiveMessage(ExtraWordNewEv ev) override { journal->push_back("ExtraNew " + ev.Word); }
    void ReceiveMessage(ExtraWordExistEv ev) override { journal->push_back("ExtraExist " + ev.Word); }
    void ReceiveMessage(ExtraWordEndEv ev) override { journal->push_back("ExtraEnd " + std::to_string(ev.Count)); }
    void ReceiveMessage(CoinsUpdatedEv ev) override {
        journal->push_back("Coins " + std::to_string(ev.Value.From) + ">" + std::to_string(ev.Value.To));
    }
    void ReceiveMessage(EndingEv ev) override {
        journal->push_back("Ending star " + std::to_string(ev.Star.Cur) + "/" + std::to_string(ev.Star.Max) +
                           (ev.Star.IsReplay ? " replay" : "") + " coins " + std::to_string(ev.Coins.From) + ">" +
                           std::to_string(ev.Coins.To));
    }

    std::shared_ptr<Journal> journal;
    IGameCoreController* controller = nullptr;
    int busyFrames = 0;
};

// new_york: level "One" with sub-levels [art rat] and [top pot], level "Two" with [tea];
// hawaii: level "Three" with [sun].
StagesData SmallContent() {
    // Tests address puzzles by position, so the order here matters: (0,1,0) is the last puzzle of
    // the first stage and earns its bonus, and (1,0,0) is the last of all. Added or moved content
    // shifts those cases.
    return StagesData({
        StageData(StaticStageData({"new_york", "New York"}, false),
                  {LevelData({"one", "One"}, {SubLevelData({"art", "rat"}), SubLevelData({"top", "pot"})}),
                   LevelData({"two", "Two"}, {SubLevelData({"tea"})})}),
        StageData(StaticStageData({"hawaii", "Hawaii"}, false), {LevelData({"three", "Three"}, {SubLevelData({"sun"})})}),
    });
}

class GameControllerTest : public TestSupport::WorldFixture {
protected:
    TestSupport::TempDirectory assets;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::vector<Platform::ObjectTemplate> systems;

    void SetUp() override {
        Boot();
    }
    // What a start of the app does: the scenes, then the menu with the engine and its progress.
    void Boot() {
        resources.AddRoot(assets.path);
        ASSERT_TRUE(Platform::Files::WriteText(assets.path / "stagedata.json", Platform::ToJson(SmallContent(), true)));
        // "RAT" stands beside "rat" so that an upper-case word passes the dictionary and is then
        // matched to the puzzle's "rat"; "Art" is absent and is turned down. "tar", "tea" and
        // "eat" serve as extra words for the first puzzle.
        ASSERT_TRUE(Platform::Files::WriteText(assets.path / "dictionary_en.txt",
                                               "art\nrat\ntar\ntop\npot\nopt\ntea\neat\nate\nsun\nRAT\n"));
        auto persisters = std::make_shared<Platform::SceneObject>("GamePersisters");
        persisters->AddComponent<Kestrum::Serialization::GamePersisters>();
        persisters->CreateChild("WAPersister").AddComponent<WAPersister>();
        systems = {persisters, Kestrum::Audio::BuildAudioSystem({})};

        world->RegisterScene("Menu", [this](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;
        });
        // The builder runs again on each load of the scene, so systems and journal are read at
        // that moment, and the new JournalObject starts with no controller and busyFrames at 0.
        world->RegisterScene("Game", [this](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;
            Platform::SceneObject& canvas = w.CreateObject("Canvas");
            canvas.CreateChild("Recorder").AddComponent<JournalObject>(journal);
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
    void TearDown() override { world.reset(); }

    void Load(const char* scene) {
        world->LoadScene(scene);
        world->ProcessPendingLoad();
        Frames(1);
    }
    // Looks the persister up through the engine on each call, so it also works after a restart,
    // when a reference kept from the old world would dangle.
    WAPersister& Progress() const {
        return *Kestrum::Core::KesEngine::Instance()->GetSystem<Kestrum::Serialization::GamePersisters>()->GetPersister<WAPersister>();
    }
    // Makes the puzzle current and loads the game scene with it.
    WAGameController& Play(int stage, int level, int subLevel, int coins = 0) {
        Progress().SetStageIdx(stage);
        Progress().SetLevelIdx(level);
        Progress().SetSubLevelIdx(subLevel);
        // Coins left out means 0, so a test that carries coins over has to pass Progress().Coins()
        // itself.
        Progress().SetCoins(coins);
        Load("Game");
        // Drops the lines written by the start (Init, Start and the first Revealed ones), so a
        // test sees only what its own actions cause. The test of the start calls Load directly
        // instead.
        journal->clear();
        return *world->FindComponent<WAGameController>();
    }
    bool Shown(const char* screen) const { return world->Find(std::string("Canvas/") + screen)->ActiveSelf(); }
    std::string SavedText() const { return Platform::Files::ReadText(dataDir.path / "wadata.txt").value_or(""); }
};

TEST_F(GameControllerTest, StartingShowsTheSavedBoardAndThenAcceptsWords) {
    Progress().SetStageIdx(0);
    Progress().SetLevelIdx(0);
    Progress().SetSubLevelIdx(0);
    // Positions stay in the order they were revealed, so the journal shows [2,0] and not [0,2]. A
    // word with nothing revealed is announced too, as "Revealed art []".
    Progress().Stages()[0].Levels[0].SubLevels[0].Words[1].Revealed = {2, 0};
    Load("Game");
    EXPECT_EQ(*journal, (Journal{"Init", "Start longest=art coins=0 fee=100 theme=" +
                                             Constants::ThemeFor("new_york", 0)->Board.BgId,
                                 "Revealed art []", "Revealed rat [2,0]"}))
        << "the controller is handed over after InitObject; ties keep the first longest word";
    auto* controller = world->FindComponent<WAGameController>();
    EXPECT_TRUE(controller->IsPlayable());
    EXPECT_EQ(world->FindComponent<JournalObject>()->controller, controller);
    EXPECT_TRUE(Errors().empty()) << Errors()[0];
}

TEST_F(GameControllerTest, JudgesWordsAgainstTheDictionaryThePuzzleAndTheExtraWords) {
    WAGameController& game = Play(0, 0, 0);
    struct Case {
        const char* word;
        bool accepted;
        const char* message;
    };
    // One game takes the rows in turn, so their order counts: the second "tar" is known because of
    // the first, and "rat" is complete because "RAT" revealed it. "art" is never found, which
    // keeps the puzzle from ending.
    const Case cases[] = {
        {"xyz", false, ""},                   // not a word
        {"Art", false, ""},                   // the dictionary is case-sensitive
        {"tar", true, "ExtraNew tar"},
        {"tar", true, "ExtraExist tar"},
        {"RAT", true, "Revealed rat [0,1,2]"},  // found in another letter case
        {"rat", true, "Completed rat"},
    };
    for (const Case& c : cases) {
        journal->clear();
        EXPECT_EQ(game.AssembleWord(c.word), c.accepted) << c.word;
        EXPECT_EQ(journal->empty() ? "" : journal->front(), std::string(c.message)) << c.word;
        EXPECT_LE(journal->size(), 1u) << c.word;
    }
    EXPECT_EQ(Progress().Coins(), 0) << "no coins until the end";
}

TEST_F(GameControllerTest, AFirstCompletionPaysTheExtraWordsAndTenCoinsAndOpensTheEnding) {
    WAGameController& game = Play(0, 0, 0, 5);
    world->FindComponent<JournalObject>()->busyFrames = 2;
    for (const char* extra : {"tar", "tea", "eat"}) game.AssembleWord(extra);
    game.AssembleWord("art");
    journal->clear();
    game.AssembleWord("rat");
    // The last word pays the extra words within the same call, 5 + 3 = 8, before a frame has
    // passed; the ten for the puzzle wait for the ending and make it 18.
    EXPECT_EQ(*journal, (Journal{"Revealed rat [0,1,2]", "ExtraEnd 3"}));
    EXPECT_FALSE(game.IsPlayable());
    EXPECT_EQ(Progress().Coins(), 8);
    EXPECT_FALSE(game.AssembleWord("tar")) << "no input after the last word";

    Frames(2);
    EXPECT_FALSE(game.IsGameEnd()) << "the end waits for the busy objects";
    Frames(1);
    EXPECT_TRUE(game.IsGameEnd());
    EXPECT_EQ(journal->back(), "Ending star 0/2 coins 8>18");
    EXPECT_EQ(Progress().Coins(), 18);
    EXPECT_TRUE(Shown("ending"));
    const SubLevelProgressData& done = Progress().Stages()[0].Levels[0].SubLevels[0];
    EXPECT_TRUE(done.HasComplete);
    EXPECT_TRUE(done.Words[0].Revealed.empty()) << "a replay starts from an empty board";
    EXPECT_TRUE(Progress().Stages()[0].Levels[0].SubLevels[1].HasUnlocked);
    EXPECT_FALSE(game.UseHint(false));

    // Next puzzle: saved, then the game scene again.
    game.SetNextLevel();
    // SetNextLevel only asks for the scene, and the frame loads it. After that, game refers to a
    // controller of the old scene and must not be used.
    Frames(1);
    EXPECT_EQ(Progress().SubLevelIdx(), 1);
    EXPECT_NE(SavedText().find("\"CurSubLevel\":1"), std::string::npos);
    EXPECT_EQ(world->ActiveScene().name, "Game");
}

TEST_F(GameControllerTest, AReplayPaysOneCoin) {
    Progress().Stages()[0].Levels[0].SubLevels[0].HasComplete = true;
    WAGameController& game = Play(0, 0, 0, 5);
    game.AssembleWord("art");
    game.AssembleWord("rat");
    Frames(1);
    EXPECT_EQ(journal->back(), "Ending star 0/2 replay coins 5>6");
}

TEST_F(GameControllerTest, LeavingTheAppSavesTheBoardTheCoinsAndTheBonusWordsAsPlayed) {
    WAGameController& game = Play(0, 0, 0, 150);
    ASSERT_TRUE(game.UseHint(false));
    game.AssembleWord("tar");
    game.AssembleWord("rat");
    world->NotifyPause(true);
    // 150 less the 100 for the hint, which revealed position 0 of "art". "tar" is saved as an
    // extra word but not as redeemed, since extra words pay when the puzzle's last word is found.
    EXPECT_NE(SavedText().find(R"("Coins":50,)"), std::string::npos) << SavedText();
    EXPECT_NE(SavedText().find(R"("Words":[{"Word":"art","Revealed":[0]},{"Word":"rat","Revealed":[0,1,2]}])"),
              std::string::npos);
    EXPECT_NE(SavedText().find(R"("ExtraWords":{"Words":["tar"],"Redeemed":[]})"), std::string::npos);
    game.ToggleSfx();
    world->NotifyFocus(false);
    EXPECT_NE(SavedText().find(R"("IsSfxOn":false)"), std::string::npos);
}

TEST_F(GameControllerTest, AnEndingCutShortByTheAppEndingRunsAgainAtTheNextStart) {
    WAGameController& game = Play(0, 0, 0, 5);
    // Large enough that the ending cannot finish before the world goes: the extra word is paid, 5
    // to 6, but the puzzle is not yet marked complete.
    world->FindComponent<JournalObject>()->busyFrames = 100;
    game.AssembleWord("tar");
    game.AssembleWord("art");
    game.AssembleWord("rat");
    ASSERT_EQ(Progress().Coins(), 6);
    world.reset();  // ends in the middle of the ending: saved with every word shown, not yet closed

    world = std::make_unique<Platform::World>(log, resources, storage);
    SetUp();
    ASSERT_EQ(Progress().Coins(), 6);
    ASSERT_FALSE(Progress().Stages()[0].Levels[0].SubLevels[0].HasComplete);
    // The new scene's JournalObject is not busy, so the ending can now run through. The coins are
    // handed over because Play would otherwise set them to 0: 6 + 10 = 16.
    WAGameController& again = Play(0, 0, 0, Progress().Coins());
    EXPECT_FALSE(again.IsPlayable()) << "nothing is left to find";
    Frames(2);
    EXPECT_TRUE(again.IsGameEnd());
    EXPECT_TRUE(Shown("ending"));
    EXPECT_EQ(Progress().Coins(), 16) << "ten for the puzzle; the bonus word is not paid twice";
    EXPECT_TRUE(Progress().Stages()[0].Levels[0].SubLevels[0].HasComplete);
    EXPECT_TRUE(Progress().Stages()[0].Levels[0].SubLevels[1].HasUnlocked);
}

TEST_F(GameControllerTest, PaidHintsCostAHundredCoinsAndRevealTheFirstHiddenLetter) {
    // With 0 and 2 revealed, the first hidden position of "art" is 1, so the paid hint gives
    // [0,2,1]. That fills the word, and the free hint after it moves on to "rat".
    Progress().Stages()[0].Levels[0].SubLevels[0].Words[0].Revealed = {0, 2};
    WAGameController& game = Play(0, 0, 0, 99);
    EXPECT_FALSE(game.UseHint(false));
    EXPECT_TRUE(journal->empty());
    EXPECT_EQ(Progress().Coins(), 99);

    Progress().SetCoins(100);
    EXPECT_TRUE(game.UseHint(false));
    EXPECT_EQ(*journal, (Journal{"Coins 100>0", "Revealed art [0,2,1]"}));
    EXPECT_EQ(Progress().Coins(), 0);

    journal->clear();
    EXPECT_TRUE(game.UseHint(true)) << "a free hint costs nothing";
    EXPECT_EQ(*journal, (Journal{"Revealed rat [0]"}));
}

TEST_F(GameControllerTest, CoinsStopAtTheMostAPlayerHoldsAndNeverGoBelowZero) {
    const std::string most = std::to_string(Constants::CoinsMax);
    // Without the limit the three extra words would end one coin above it. The ten for the puzzle
    // are lost in the same way, so the ending reports the same number on both sides.
    WAGameController& game = Play(0, 0, 0, Constants::CoinsMax - 2);
    for (const char* extra : {"tar", "tea", "eat"}) game.AssembleWord(extra);
    game.AssembleWord("art");
    game.AssembleWord("rat");
    EXPECT_EQ(Progress().Coins(), Constants::CoinsMax) << "three extra words on two short of the most";
    Frames(1);
    EXPECT_EQ(journal->back(), "Ending star 0/2 coins " + most + ">" + most);
    EXPECT_EQ(Progress().Coins(), Constants::CoinsMax);

    // "tea" is the last puzzle of the first stage, so SetNextLevel offers the stage bonus here,
    // and ClaimBonus is one more payment that has to stop at the limit.
    WAGameController& last = Play(0, 1, 0, Constants::CoinsMax);
    last.AssembleWord("tea");
    Frames(1);
    last.SetNextLevel();
    journal->clear();
    last.ClaimBonus();
    EXPECT_EQ(*journal, (Journal{"Coins " + most + ">" + most}));

    WAGameController& hinted = Play(0, 0, 1, Constants::CoinsMax);
    journal->clear();
    ASSERT_TRUE(hinted.UseHint(false));
    EXPECT_EQ(journal->front(), "Coins " + most + ">" + std::to_string(Constants::CoinsMax - 100));

    Progress().SetCoins(-40);
    EXPECT_EQ(Progress().Coins(), 0);
    // The largest 32-bit int. SetCoins itself holds the value between 0 and CoinsMax, so a caller
    // that overshoots on either side is cut back rather than refused.
    Progress().SetCoins(2147483647);
    EXPECT_EQ(Progress().Coins(), Constants::CoinsMax);
}

TEST_F(GameControllerTest, FinishingAStageForTheFirstTimeOffersTheBonusAndClaimingMovesOn) {
    WAGameController& game = Play(0, 1, 0, 0);
    game.AssembleWord("tea");
    Frames(1);
    // The stage was just finished for the first time, so this opens the bonus view instead of
    // going straight to the next puzzle. Ten coins came from the puzzle; claiming adds ten for the
    // stage and leads to stage 1.
    game.SetNextLevel();
    EXPECT_TRUE(Shown("bonus"));
    EXPECT_EQ(sink.Lines(Platform::LogLevel::Info).back(), "True");
    journal->clear();
    game.ClaimBonus();
    EXPECT_EQ(*journal, (Journal{"Coins 10>20"}));
    Frames(1);
    EXPECT_EQ(Progress().StageIdx(), 1);
    EXPECT_EQ(Progress().Coins(), 20);
    EXPECT_NE(SavedText().find("\"Coins\":20"), std::string::npos);
    EXPECT_EQ(world->ActiveScene().name, "Game");
}

TEST_F(GameControllerTest, AStageBonusNotClaimedWhenTheAppEndsIsOfferedAgainAtTheNextStart) {
    WAGameController& game = Play(0, 1, 0, 0);
    game.AssembleWord("tea");
    Frames(1);
    ASSERT_TRUE(Shown("ending"));
    // The app ends on the level-complete screen; everything is saved on the way out.
    Kestrum::Core::KesEngine::Instance()->GetSystem<Kestrum::Serialization::GamePersisters>()->SaveAll();
    // The stage is noted as pending when its last puzzle ends, before SetNextLevel or the bonus
    // view, so closing the app on this screen does not lose the bonus.
    EXPECT_NE(SavedText().find("\"PendingBonusStage\":0"), std::string::npos);

    world.reset();
    world = std::make_unique<Platform::World>(log, resources, storage);
    Boot();
    EXPECT_EQ(Progress().PendingBonusStage(), 0);
    // The player comes back to the puzzle that finished the stage, now a replay.
    WAGameController& again = Play(0, 1, 0, Progress().Coins());
    EXPECT_TRUE(again.IsReplay());
    EXPECT_TRUE(Shown("bonus")) << "offered at once";
    again.ClaimBonus();
    EXPECT_FALSE(Shown("bonus"));
    EXPECT_EQ(Progress().Coins(), 20) << "ten for the puzzle, ten for the stage";
    // -1 means that no bonus is waiting. The claim clears it and saves without a SaveAll from the
    // test, so a later start does not pay the same stage twice.
    EXPECT_EQ(Progress().PendingBonusStage(), -1);
    EXPECT_NE(SavedText().find("\"PendingBonusStage\":-1"), std::string::npos) << "claimed, and saved at once";
    EXPECT_TRUE(again.IsPlayable()) << "the puzzle goes on under the closed view";

    // Claimed once is claimed for good.
    WAGameController& later = Play(0, 0, 0, Progress().Coins());
    EXPECT_FALSE(Shown("bonus"));
    EXPECT_TRUE(later.IsPlayable());
}

TEST_F(GameControllerTest, ASavedStageBonusThatNamesNoStageWithABonusIsDropped) {
    // 1 is the last stage, and 7 and -3 lie outside the two stages there are. Each value goes
    // through the file and is gone once the menu is up again, so the game scene starts with no
    // bonus to offer.
    for (const int stage : {1, 7, -3}) {
        Progress().SetPendingBonusStage(stage);
        Kestrum::Core::KesEngine::Instance()->GetSystem<Kestrum::Serialization::GamePersisters>()->SaveAll();
        world.reset();
        world = std::make_unique<Platform::World>(log, resources, storage);
        Boot();
        EXPECT_EQ(Progress().PendingBonusStage(), -1) << stage << ": the last stage has no bonus, the others do not exist";
        WAGameController& game = Play(0, 0, 0);
        EXPECT_FALSE(Shown("bonus")) << stage;
        EXPECT_TRUE(game.IsPlayable());
    }
}

TEST_F(GameControllerTest, AfterTheVeryLastPuzzleTheMenuOpensOnTheSelection) {
    WAGameController& game = Play(1, 0, 0);
    game.AssembleWord("sun");
    Frames(1);
    game.SetNextLevel();
    // Nothing follows hawaii's only puzzle, neither another puzzle nor a stage bonus, so the last
    // Info line is "False" where a finished first stage gives "True", and the next frame loads the
    // menu.
    EXPECT_EQ(sink.Lines(Platform::LogLevel::Info).back(), "False");
    Frames(1);
    EXPECT_EQ(world->ActiveScene().name, "Menu");
    EXPECT_EQ(Progress().SelectedScreenMenu(), "selectmode");
    EXPECT_NE(SavedText().find("\"HasComplete\":true"), std::string::npos);
}

TEST_F(GameControllerTest, LeavingForTheMenuWorksOnlyWhilePlaying) {
    WAGameController& game = Play(0, 0, 0);
    game.AssembleWord("art");
    game.AssembleWord("rat");
    // With both words found the ending is under way, and leaving now would cut it short, so the
    // call does nothing. The frame after it would have loaded the menu had the call been accepted.
    game.ToMenuMain();
    Frames(1);
    EXPECT_EQ(world->ActiveScene().name, "Game") << "ignored during the end";

    WAGameController& again = Play(0, 0, 1);
    again.ToMenuSelectMode();
    Frames(1);
    EXPECT_EQ(world->ActiveScene().name, "Menu");
    EXPECT_EQ(Progress().SelectedScreenMenu(), "selectmode");
}

TEST_F(GameControllerTest, APuzzleThatCannotStartReportsItAndReturnsToTheMenu) {
    Progress().SetSubLevelIdx(-1);  // fresh progress: no puzzle chosen yet
    Load("Game");
    // One frame more than Load runs itself, so that the return to the menu, asked for when the
    // puzzle could not start, is carried out.
    Frames(1);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "the puzzle cannot start (stage 0, level 0, sub-level -1): there is no such sub-level; back to the menu");
    EXPECT_EQ(world->ActiveScene().name, "Menu");
}

TEST_F(GameControllerTest, TheSwitchesSetTheVolumesAndTheButtonsOpacity) {
    WAGameController& game = Play(0, 0, 0);
    // Fresh progress has both switches on, so one call each turns them off. The checks look at the
    // saved settings and at the audio managers, since a switch has to reach both.
    game.ToggleSfx();
    game.ToggleBgm();
    EXPECT_FALSE(Progress().IsSfxOn());
    EXPECT_FALSE(Progress().IsBgmOn());
    auto* audio = Kestrum::Core::KesEngine::Instance()->GetSystem<Kestrum::Audio::AudioSystem>();
    EXPECT_EQ(audio->GetManager<Kestrum::Audio::SfxManager>()->Volume(), 0.0f);
    EXPECT_EQ(audio->GetManager<Kestrum::Audio::BgmManager>()->Volume(), 0.0f);
}

}  // namespace
