// Scene loading at the end of the frame: order of destroy, build, awake, notification and start.
#include <gtest/gtest.h>

#include "support/WorldFixture.h"

namespace {

using Platform::SceneObject;
using TestSupport::Recorder;
using Journal = std::vector<std::string>;

// Records the order in which a scene change happens. Each registered scene notes its build and
// creates one root whose Recorder notes its own lifecycle calls, and the listener notes the
// finished load, all in one shared journal. A test requests a load, runs frames, then compares the
// journal or the world. LoadScene only makes the request; the change comes at the end of a frame
// or when ProcessPendingLoad is called.
class SceneLoadTest : public TestSupport::WorldFixture {
protected:
    std::shared_ptr<Journal> journal = TestSupport::NewJournal();
    Platform::Connection sceneLoads;

    void SetUp() override {
        // The order of registration sets the build index, so Menu is 0 and Game is 1 in the
        // expected lines.
        for (const char* name : {"Menu", "Game"}) {
            const std::string scene = name;
            world->RegisterScene(scene, [this, scene](Platform::World& w) {
                journal->push_back("build " + scene);
                w.CreateObject(scene + "Root").AddComponent<Recorder>(scene, journal);
            });
        }
        sceneLoads = world->AddSceneLoadedListener([this](const Platform::SceneInfo& info, Platform::LoadSceneMode) {
            journal->push_back("loaded " + info.name + " " + std::to_string(info.buildIndex));
        });
    }
};

TEST_F(SceneLoadTest, LoadTakesEffectAtTheEndOfTheFrameInOrder) {
    ASSERT_TRUE(world->LoadScene("Menu"));
    // Applies the request without running a frame, so Start and Update come from the single frame
    // below.
    world->ProcessPendingLoad();
    Frames(1);
    EXPECT_EQ(*journal, (Journal{"build Menu", "Menu.Awake", "Menu.OnEnable", "loaded Menu 0", "Menu.Start",
                                 "Menu.Update"}));
    journal->clear();

    world->LoadScene("Game");
    EXPECT_TRUE(world->IsSceneLoadPending());
    // The first frame still updates Menu and swaps the scenes at its end; the second starts and
    // updates Game.
    Frames(2);
    EXPECT_EQ(*journal, (Journal{"Menu.Update", "Menu.OnDisable", "Menu.OnDestroy", "build Game", "Game.Awake",
                                 "Game.OnEnable", "loaded Game 1", "Game.Start", "Game.Update"}));
    EXPECT_EQ(world->ActiveScene().name, "Game");
    EXPECT_EQ(world->Find("MenuRoot"), nullptr);
}

TEST_F(SceneLoadTest, TheLastRequestOfAFrameWins) {
    world->LoadScene("Game");
    world->LoadScene("Menu");
    Frames(1);
    EXPECT_EQ(world->ActiveScene().name, "Menu");
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "build Game"), 0);
}

TEST_F(SceneLoadTest, ReloadingTheSameSceneBuildsItAfresh) {
    for (int i = 0; i < 3; ++i) {
        world->LoadScene("Game");
        Frames(1);
    }
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "loaded Game 1"), 3);
    // Three loads destroy two roots, because the last one is still alive.
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "Game.OnDestroy"), 2);
    EXPECT_EQ(world->Roots().size(), 1u);
}

TEST_F(SceneLoadTest, PersistentObjectsSurviveLoads) {
    world->LoadScene("Menu");
    world->ProcessPendingLoad();
    SceneObject& keeper = world->CreateObject("keeper");
    keeper.CreateChild("child");
    // Marking a child keeps the whole tree, so the keeper reference stays valid across the load.
    world->MarkPersistent(*keeper.Find("child"));  // marks the root
    world->LoadScene("Game");
    Frames(1);
    EXPECT_EQ(world->Find("keeper/child"), keeper.Find("child"));
    EXPECT_EQ(world->Find("MenuRoot"), nullptr);
    EXPECT_NE(world->Find("GameRoot"), nullptr);
}

TEST_F(SceneLoadTest, UnknownSceneIsReportedAndNothingChanges) {
    world->LoadScene("Menu");
    world->ProcessPendingLoad();
    // An unknown name is refused at the call, so no load is left waiting for the next frame.
    EXPECT_FALSE(world->LoadScene("Credits"));
    Frames(1);
    EXPECT_EQ(world->ActiveScene().name, "Menu");
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Scene 'Credits' couldn't be loaded because it is not in the scene list"}));
}

}  // namespace
