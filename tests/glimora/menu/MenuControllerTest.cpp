// The menu scene's controller and the main menu: the progress snapshot, sounds, the first view,
// starting a puzzle, the clouds, and the main menu's looping tweens in the game's own menu scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "glimora/word/core/menu/GWMainMenuController.h"
#include "glimora/word/core/menu/GWMenuController.h"
#include "glimora/word/setup/MenuSceneSetup.h"
#include "glimora/word/setup/SpriteSetup.h"
#include "kestrum/audio/AudioSystem.h"
#include "kestrum/audio/AudioSystemTemplate.h"
#include "kestrum/audio/BgmManager.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/core/SceneStarter.h"
#include "kestrum/generics/IObserver.h"
#include "kestrum/ui/views/CScreen.h"
#include "kestrum/ui/views/CScreenManager.h"
#include "platform/files/Files.h"
#include "platform/render/SpriteStore.h"
#include "support/WorldFixture.h"

namespace {

using namespace Glimora::Word;
using Kestrum::Word::Assembling::GameProgressData;
using Kestrum::Word::Assembling::LevelData;
using Kestrum::Word::Assembling::StageData;
using Kestrum::Word::Assembling::StagesData;
using Kestrum::Word::Assembling::StaticStageData;
using Kestrum::Word::Assembling::SubLevelData;
using Kestrum::Word::Assembling::WAPersister;

// Keeps what the menu hands its parts.
class RecordingSubMenu : public Platform::ComponentOf<RecordingSubMenu>,
                         public IMenuSubController,
                         public Kestrum::Generic::IObserver<SelectModeData> {
public:
    // Returns the pointer that SetMenuController() stored, which is null until the menu controller
    // has set up its parts.
    IMenuCoreController* MenuController() const override { return controller; }
    void SetMenuController(IMenuCoreController* c) override { controller = c; }
    void InitSubMenu(Kestrum::Core::ISceneStarter&) override { ++inits; }
    // Counts the calls and ignores the elapsed time; the test asks only whether updates arrive.
    void UpdateSubMenu(float) override { ++updates; }
    // Keeps each snapshot instead of the latest, so one sent twice shows in the size of received.
    void ReceiveMessage(SelectModeData data) override { received.push_back(std::move(data)); }

    // Borrowed from the scene and never deleted here.
    IMenuCoreController* controller = nullptr;
    int inits = 0;
    int updates = 0;
    std::vector<SelectModeData> received;
};

// stages x levels x sub-levels of one-word puzzles on the stages that have board themes.
StagesData Content(int stages, int levels, int subLevels) {
    // Holds four identifiers, so stages must lie between 0 and 4; a higher count would read past
    // the array.
    const char* ids[] = {"new_york", "los_angeles", "florida", "hawaii"};
    std::vector<StageData> all;
    for (int s = 0; s < stages; ++s) {
        // Level identifiers join the stage and level index: stage 0, level 1 is l01. They stay
        // distinct as long as levels is at most 10.
        std::vector<LevelData> ls;
        for (int l = 0; l < levels; ++l)
            ls.emplace_back(Kestrum::Word::Assembling::IdentityData{"l" + std::to_string(s) + std::to_string(l), "L"},
                            std::vector<SubLevelData>(static_cast<std::size_t>(subLevels), SubLevelData({"sun"})));
        // With Content(3, 4, 10) this runs three times and gives 12 levels and 120 sub-levels,
        // each holding the word sun.
        all.emplace_back(StaticStageData({ids[s], ids[s]}, false), std::move(ls));
    }
    return StagesData(std::move(all));
}

// Registers a small Menu scene around the real menu controller, and a Game scene with nothing but
// an engine. Both take their systems from the same templates, so a test can load Game, change
// progress or volume there, and then load Menu to see what the controller makes of it.
class MenuControllerTest : public TestSupport::WorldFixture {
protected:
    TestSupport::TempDirectory assets;
    // Read by the scene functions through the fixture at each load, so it must stay filled for as
    // long as scenes are loaded.
    std::vector<Platform::ObjectTemplate> systems;

    void SetUp() override {
        resources.AddRoot(assets.path);
        // Both files are written before a scene is loaded. The dictionary holds sun, the one word
        // that the content uses.
        ASSERT_TRUE(Platform::Files::WriteText(assets.path / "stagedata.json", Platform::ToJson(Content(3, 4, 10), true)));
        ASSERT_TRUE(Platform::Files::WriteText(assets.path / "dictionary_en.txt", "sun\n"));
        // One template carries the persisters: GamePersisters sits on the object and WAPersister
        // on a child. Progress() later reaches the second through the first.
        auto persisters = std::make_shared<Platform::SceneObject>("GamePersisters");
        persisters->AddComponent<Kestrum::Serialization::GamePersisters>();
        persisters->CreateChild("WAPersister").AddComponent<WAPersister>();
        // The order is relied on: the test of the looping tweens takes the persisters as
        // systems[0] and the audio as systems[1].
        systems = {persisters, Kestrum::Audio::BuildAudioSystem({})};
        world->RegisterScene("Menu", [this](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;
            Platform::SceneObject& canvas = w.CreateObject("Canvas");
            auto& screens = w.CreateObject("Screens").AddComponent<Kestrum::UI::CScreenManager>();
            // The identifiers serve twice, as the names of the views and as the object names under
            // Canvas that Shown() looks for.
            for (const char* id : {"main", "selectmode"}) {
                auto& screen = canvas.CreateChild(id).AddComponent<Kestrum::UI::CScreen>();
                screen.m_data = Kestrum::UI::ViewData(id, false);
                screens.m_viewComponents.push_back(&screen);
            }
            Platform::SceneObject& sub = w.CreateObject("SubMenu");
            sub.AddComponent<RecordingSubMenu>();
            auto& menu = w.CreateObject("MenuController").AddComponent<GWMenuController>();
            // The recorder is handed over as a scene object, and the menu controller finds the
            // part on it.
            menu.m_subControllers = {&sub};
            w.CreateObject("SceneStarter").AddComponent<Kestrum::Core::SceneStarter>().m_sceneControllerObjs = {
                &menu.Owner(), &screens.Owner()};
        });
        // Has no menu controller, so progress and volumes can be set here without the menu
        // reacting to them.
        world->RegisterScene("Game", [this](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;
        });
    }
    // The scene functions hold a pointer to the fixture, so the world goes first, while systems
    // and the temporary folder are still there.
    void TearDown() override { world.reset(); }

    // Runs one frame after the load, so the controllers of the scene have had an update by the
    // time a test looks.
    void Load(const char* scene) {
        world->LoadScene(scene);
        world->ProcessPendingLoad();
        Frames(1);
    }
    // Follows the engine, the system and the persister without a check, so a scene has to be
    // loaded first.
    WAPersister& Progress() const {
        return *Kestrum::Core::KesEngine::Instance()->GetSystem<Kestrum::Serialization::GamePersisters>()->GetPersister<WAPersister>();
    }
    Kestrum::Audio::AudioSystem& Audio() const {
        return *Kestrum::Core::KesEngine::Instance()->GetSystem<Kestrum::Audio::AudioSystem>();
    }
    // Reads the view object's own active flag. It works in the Menu scene alone, since the path
    // starts at that scene's Canvas and the result is not checked for null.
    bool Shown(const char* view) const { return world->Find(std::string("Canvas/") + view)->ActiveSelf(); }
};

// Needs no world: the snapshot is built by a static function from plain progress data.
TEST(SelectModeData, IsASnapshotOfEveryStageLevelAndSubLevel) {
    GameProgressData progress(Content(3, 4, 10));
    progress.CurStage = 2;
    progress.CurLevel = 3;
    progress.CurSubLevel = 7;
    // Opens the first level and completes one of its ten sub-levels, so the unlocked and complete
    // flags of that level come out different.
    progress.Stages[0].Levels[0].HasUnlocked = true;
    progress.Stages[0].Levels[0].SubLevels[0].HasUnlocked = true;
    progress.Stages[0].Levels[0].SubLevels[0].HasComplete = true;
    for (auto& subLevel : progress.Stages[1].Levels[2].SubLevels) subLevel.HasComplete = true;  // never unlocked

    const SelectModeData data = GWMenuController::BuildSelectModeData(progress);
    ASSERT_EQ(data.Stages.size(), 3u);
    for (const MenuStageData& stage : data.Stages) {
        ASSERT_EQ(stage.Levels.size(), 4u);
        for (const MenuLevelData& level : stage.Levels) EXPECT_EQ(level.SubLevels.size(), 10u);
    }
    EXPECT_EQ(data.Stages[1].StageData.Identity.Id, "los_angeles");
    EXPECT_EQ(data.Stages[0].Levels[1].Id.Id, "l01");
    EXPECT_EQ(data.Stages[0].Levels[0].SubLevels[0], MenuSubLevelData(true, true));
    EXPECT_EQ(data.Stages[0].Levels[0].SubLevels[1], MenuSubLevelData(false, false));
    EXPECT_TRUE(data.Stages[0].Levels[0].IsUnlocked);
    // One sub-level of ten is done, and a level counts as complete only when all of them are.
    EXPECT_FALSE(data.Stages[0].Levels[0].IsComplete);
    EXPECT_TRUE(data.Stages[1].Levels[2].IsComplete) << "complete although never unlocked";
    // Filling in the sub-levels does not open the level: IsUnlocked comes from the level's own
    // flag, IsComplete from its sub-levels.
    EXPECT_FALSE(data.Stages[1].Levels[2].IsUnlocked);
    // Three different numbers, so a mix-up of stage, level and sub-level would show.
    EXPECT_EQ(data.CurStageIdx, 2);
    EXPECT_EQ(data.CurLevelIdx, 3);
    EXPECT_EQ(data.CurSubLevelIdx, 7);

    // With an empty list there is no unfinished sub-level to speak against completion.
    progress.Stages[2].Levels[0].SubLevels.clear();
    EXPECT_TRUE(GWMenuController::BuildSelectModeData(progress).Stages[2].Levels[0].IsComplete)
        << "a level without sub-levels counts as complete";
}

TEST_F(MenuControllerTest, SetsUpItsPartsSendsTheSnapshotAndOpensTheMainMenu) {
    Load("Menu");
    auto* sub = world->FindComponent<RecordingSubMenu>();
    auto* menu = world->FindComponent<GWMenuController>();
    EXPECT_EQ(sub->controller, menu);
    // Set-up must happen exactly once, whereas the number of updates depends on the frames run and
    // needs only a lower bound.
    EXPECT_EQ(sub->inits, 1);
    ASSERT_EQ(sub->received.size(), 1u);
    // Compares with a snapshot built now, which works because opening the menu leaves the progress
    // as it was.
    EXPECT_EQ(sub->received[0], GWMenuController::BuildSelectModeData(Progress().Progress()));
    EXPECT_GE(sub->updates, 1);
    EXPECT_TRUE(Shown("main"));
    EXPECT_FALSE(Shown("selectmode"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MenuControllerTest, EffectsSwitchedOffAreSilentFromTheFirstFrameAndMusicKeepsItsVolume) {
    // Loads Game first because the progress and audio systems have to exist before the switch and
    // the volumes can be set.
    Load("Game");
    Progress().SetIsSfxOn(false);
    // Set to full volume after the switch was turned off, so the silence found later must come
    // from opening the menu.
    Audio().GetManager<Kestrum::Audio::SfxManager>()->SetVolume(1.0f);
    // A value other than 0 or 1, so music that was muted or reset to full would be noticed.
    Audio().GetManager<Kestrum::Audio::BgmManager>()->SetVolume(0.7f);
    Load("Menu");
    EXPECT_EQ(Audio().GetManager<Kestrum::Audio::SfxManager>()->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(Audio().GetManager<Kestrum::Audio::BgmManager>()->Volume(), 0.7f);
}

TEST_F(MenuControllerTest, OpensTheViewTheGameAskedForAndStartsTheChosenPuzzle) {
    Load("Game");
    // The request is stored in the progress before the menu loads, and decides its first view in
    // place of main.
    Progress().SetSelectedScreenMenu("selectmode");
    Load("Menu");
    EXPECT_TRUE(Shown("selectmode"));
    EXPECT_FALSE(Shown("main"));

    // Within the content of 3 stages, 4 levels and 10 sub-levels, and with three different
    // indices, so swapped arguments would be caught.
    world->FindComponent<GWMenuController>()->ToGame(1, 2, 3);
    EXPECT_EQ(Progress().StageIdx(), 1);
    EXPECT_EQ(Progress().LevelIdx(), 2);
    EXPECT_EQ(Progress().SubLevelIdx(), 3);
    // The indices are already stored at this point, while the change of scene needs a frame to
    // take effect.
    Frames(1);
    EXPECT_EQ(world->ActiveScene().name, "Game");
}

TEST_F(MenuControllerTest, CloudsDriftLeftAndComeBackBeyondTheRightEdge) {
    Platform::SceneObject& area = world->CreateObject("MainMenu");
    // The area reaches from -540 to 540. A cloud 200 wide is fully out of it when its centre is
    // half its width further, at 540 + 100 = 640 on either side.
    area.Rect().sizeDelta = {1080, 1920};
    Platform::SceneObject& cloud = area.CreateChild("Cloud");
    cloud.Rect().sizeDelta = {200, 100};
    // Starts 110 units short of the left turning point at -640.
    cloud.Rect().anchoredPosition = {-530, 0};
    auto& menu = area.AddComponent<GWMainMenuController>();
    menu.m_clouds = {&cloud};
    // Satisfies the parameter of InitSubMenu() with no engine and no controllers; moving the
    // clouds needs neither.
    struct NoStarter : Kestrum::Core::ISceneStarter {
        Kestrum::Core::KesEngine* Engine() const override { return nullptr; }
        const std::vector<Kestrum::Core::ISceneController*>& Controllers() const override { return none; }
        std::vector<Kestrum::Core::ISceneController*> none;
    } starter;
    menu.InitSubMenu(starter);
    ASSERT_EQ(menu.CloudSpeeds().size(), 1u);
    // The speed is set during InitSubMenu(), so the test reads it and derives its time steps from
    // it: at 10 units a second the 110 units take 11 seconds.
    const float speed = menu.CloudSpeeds()[0];
    EXPECT_GE(speed, 4.0f);
    EXPECT_LE(speed, 19.9f);

    // The centre may reach -640 and stay; once it passes, the cloud re-enters at +640.
    menu.UpdateSubMenu((110.0f - 0.01f) / speed);
    // After 109.99 units the centre is at -639.99, still just inside, so the cloud must not have
    // jumped yet.
    EXPECT_NEAR(cloud.Rect().anchoredPosition.x, -640.0f, 0.02f);
    menu.UpdateSubMenu(0.02f / speed);
    // The second step goes to about -640.01. The cloud is placed exactly at the right turning
    // point, without carrying over the 0.01 by which it overshot.
    EXPECT_FLOAT_EQ(cloud.Rect().anchoredPosition.x, 640.0f);
}

TEST_F(MenuControllerTest, TheTitleBobsAndThePlayButtonPulsesForAsLongAsTheMenuLives) {
    // The menu as the game builds it; without art its pictures stay empty.
    const Platform::SpriteStore sprites;
    // Reuses the fixture's persisters and audio and adds a sprite registry, built for the same
    // content that stagedata.json holds.
    const std::vector<Platform::ObjectTemplate> menuSystems{systems[0], systems[1],
                                                            BuildSpriteManager(sprites, Content(3, 4, 10))};
    // The scene function refers to the local sprites, so this scene may be loaded only while this
    // test is running.
    world->RegisterScene("GameMenu",
                         [&sprites, menuSystems](Platform::World& w) { BuildMenuScene(w, menuSystems, sprites); });
    Load("GameMenu");
    const Platform::SceneObject& title = *world->Find("MenuCanvas/MainMenu/Title");
    const Platform::SceneObject& play = *world->Find("MenuCanvas/MainMenu/PlayButton");
    // Packs two unrelated values into one vector: x is the height of the title, y the scale of the
    // play button. The limits below are to be read the same way.
    const auto heightAndScale = [&] {
        return Platform::Vector2(title.Rect().anchoredPosition.y, play.Rect().localScale.x);
    };

    // Up and down, out and in, again and again: each loop goes there and back within 3.2 s.
    const auto range = [&](float seconds) {
        Platform::Vector2 low = heightAndScale(), high = low;
        // Counts a frame as 1/60 s, so 3.4 seconds are about 204 samples. The range starts from
        // the current values, which keeps it valid even for a time of zero.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            Frames(1);
            const Platform::Vector2 now = heightAndScale();
            low = {std::min(low.x, now.x), std::min(low.y, now.y)};
            high = {std::max(high.x, now.x), std::max(high.y, now.y)};
        }
        return std::make_pair(low, high);
    };
    // The second pass measures after the main view was left and shown again, so a tween that did
    // not survive the visit would leave the range too narrow.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as the menu opens" : "after a visit to the selection");
        // A little longer than the 3.2 s of the slowest loop, so both ends are passed wherever in
        // its swing a tween happens to be.
        const auto [low, high] = range(3.4f);
        // Frames seldom land exactly on a turning point, hence the tolerance: 1 on a swing of 20
        // units, and 0.01 on the scale's 0.1.
        EXPECT_NEAR(low.x, 420.0f, 1.0f);
        EXPECT_NEAR(high.x, 440.0f, 1.0f);
        EXPECT_NEAR(low.y, 1.5f, 0.01f);
        EXPECT_NEAR(high.y, 1.6f, 0.01f);
        world->FindComponent<Kestrum::UI::CScreenManager>()->ShowScreen("selectmode", true);
        // Gives the change of view 60 frames, about a second, before turning back; the return gets
        // the same before the next measurement.
        Frames(60);
        world->FindComponent<Kestrum::UI::CScreenManager>()->ShowScreen("main", true);
        Frames(60);
    }
}

}  // namespace
