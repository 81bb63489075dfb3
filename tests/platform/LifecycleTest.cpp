// Awake, start, update, enable and destroy as the frame loop calls them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/WorldFixture.h"

namespace {

using Platform::SceneObject;
using TestSupport::Recorder;
using Journal = std::vector<std::string>;

// Lets components write their life-cycle calls into a journal and compares it with the exact
// sequence expected. Waking and enabling happen inside the call that adds or activates something,
// starting and updating wait for a frame, and destruction waits for the end of one. Tests often
// clear the journal after the setup, so that only later calls are compared. Two small components
// cover a throwing update and objects created during an update.
class LifecycleTest : public TestSupport::WorldFixture {
protected:
    // Shared by all recorders of a test, so the order between components shows as well.
    std::shared_ptr<Journal> journal = TestSupport::NewJournal();
    Recorder& Add(SceneObject& o, const std::string& name) { return o.AddComponent<Recorder>(name, journal); }
};

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateAndUpdatesFollowEachFrame) {
    SceneObject& o = world->CreateObject("o");
    Add(o, "r");
    EXPECT_EQ(*journal, (Journal{"r.Awake", "r.OnEnable"})) << "a component added at run time wakes at once";
    Frames(2);
    EXPECT_EQ(*journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
}

TEST_F(LifecycleTest, ActivatingASubtreeWakesEachComponentOnce) {
    SceneObject& root = world->CreateObject("root");
    root.SetActive(false);
    Add(root, "a");
    // The child is active itself; the inactive root above it is what keeps its component asleep.
    Add(root.CreateChild("child"), "b");
    EXPECT_TRUE(journal->empty()) << "nothing wakes while inactive";

    root.SetActive(true);
    root.SetActive(false);
    root.SetActive(true);
    // Awake appears only for the first activation, OnEnable for both. The parent comes before the
    // child in either direction.
    EXPECT_EQ(*journal, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.OnDisable", "b.OnDisable",
                                 "a.OnEnable", "b.OnEnable"}));

    journal->clear();
    root.SetActive(false);
    Frames(1);
    EXPECT_EQ(*journal, (Journal{"a.OnDisable", "b.OnDisable"})) << "inactive objects neither start nor update";
    journal->clear();
    root.SetActive(true);
    Frames(1);
    // All starts run before the first update, so an update can rely on its neighbours having
    // started.
    EXPECT_EQ(*journal, (Journal{"a.OnEnable", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentIsNotUpdated) {
    SceneObject& o = world->CreateObject("o");
    Recorder& r = Add(o, "r");
    Frames(1);
    journal->clear();
    r.SetEnabled(false);
    Frames(1);
    r.SetEnabled(true);
    Frames(1);
    // The middle frame leaves no trace, and no second Start follows, since the component had
    // started in the first frame.
    EXPECT_EQ(*journal, (Journal{"r.OnDisable", "r.OnEnable", "r.Update"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    SceneObject& parent = world->CreateObject("parent");
    Add(parent, "p");
    SceneObject& child = parent.CreateChild("child");
    Add(child, "c");
    SceneObject& other = world->CreateObject("other");
    Add(other, "o");
    Frames(1);
    journal->clear();

    world->Destroy(child);
    // The child is now due twice, by itself and as part of its parent, yet must be destroyed once.
    world->Destroy(parent);
    world->Destroy(parent);  // a second request changes nothing
    EXPECT_EQ(parent.ChildCount(), 1u) << "still there until the frame ends";
    EXPECT_TRUE(parent.IsDestroyPending());
    Frames(1);
    // Objects due for destruction still get this frame's update. They then go parent first,
    // although the child was requested first.
    EXPECT_EQ(*journal, (Journal{"p.Update", "c.Update", "o.Update", "p.OnDisable", "p.OnDestroy", "c.OnDisable",
                                 "c.OnDestroy"}));
    ASSERT_EQ(world->Roots().size(), 1u);
    EXPECT_EQ(world->Roots()[0]->Name(), "other");
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    SceneObject& o = world->CreateObject("o");
    Recorder& r = Add(o, "r");
    Add(o, "s");
    Frames(1);
    world->Destroy(r);
    EXPECT_EQ(o.GetComponent<Recorder>(), &r) << "still there until the frame ends";
    Frames(2);
    EXPECT_EQ(o.Components().size(), 1u);
    EXPECT_EQ(o.GetComponent<Recorder>()->name, "s");
    // One update before the request and one in the frame that ends with the removal; the other
    // component also gets the third frame.
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "r.Update"), 2);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "r.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "s.Update"), 3);
}

struct Thrower : Platform::ComponentOf<Thrower> {
    void Update(float) override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionIsReportedAndTheFrameGoesOn) {
    SceneObject& o = world->CreateObject("o");
    o.AddComponent<Thrower>();
    Add(o, "after");
    Frames(2);
    // One error per frame: throwing does not disable the component, so it is called again.
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_NE(Errors()[0].find("boom"), std::string::npos);
    EXPECT_NE(Errors()[0].find("'o'"), std::string::npos);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "after.Update"), 2);
}

struct Spawner : Platform::ComponentOf<Spawner> {
    void Update(float) override {
        // The child's flag is set at once, before its first update, or each new object would
        // create another one.
        if (!spawned) Owner().CreateChild("spawned").AddComponent<Spawner>().spawned = true;
        spawned = true;
        ++updates;
    }
    bool spawned = false;
    int updates = 0;
};

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    SceneObject& o = world->CreateObject("o");
    Spawner& s = o.AddComponent<Spawner>();
    Frames(1);
    ASSERT_EQ(o.ChildCount(), 1u);
    auto* spawned = o.Child(0)->GetComponent<Spawner>();
    EXPECT_FALSE(spawned->IsStarted());
    // The object exists within the frame that made it, but its updates begin with the next, so it
    // stays one behind its creator: 1 against 2.
    EXPECT_EQ(spawned->updates, 0);
    Frames(1);
    EXPECT_EQ(spawned->updates, 1);
    EXPECT_EQ(s.updates, 2);
}

}  // namespace
