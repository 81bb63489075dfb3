// Copies of object templates: deep, awake at once, with references remapped into the copy.
#include <gtest/gtest.h>

#include "platform/scene/CloneMap.h"
#include "support/WorldFixture.h"

namespace {

using Platform::SceneObject;

// Builds a small object tree whose components point at each other and outside it, copies it into a
// world and checks where the copy's pointers lead. A template is held outside the world, so its
// components stay asleep, while a copy is awake by the time Instantiate returns. Copying a live
// object goes through the same call.
struct Label : Platform::ComponentOf<Label> {
    std::string text;
    bool awake = false;
    void Awake() override { awake = true; }
};

// Points at parts of its own subtree and at something outside it.
struct Widget : Platform::ComponentOf<Widget> {
    Label* label = nullptr;
    SceneObject* icon = nullptr;
    Label* external = nullptr;
    // Every pointer is handed to the map, whether it leads inside the subtree or not. One to a
    // copied part is turned to its copy; one to anything else keeps its value.
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(label);
        map.Remap(icon);
        map.Remap(external);
    }
};

class InstantiateTest : public TestSupport::WorldFixture {};

TEST_F(InstantiateTest, CopyPointsIntoItselfAndKeepsOutsideReferences) {
    Label& outside = world->CreateObject("outside").AddComponent<Label>();

    auto templ = std::make_shared<SceneObject>("letter");
    Widget& widget = templ->AddComponent<Widget>();
    SceneObject& icon = templ->CreateChild("icon");
    Label& label = icon.AddComponent<Label>();
    label.text = "A";
    icon.Rect().anchoredPosition = {3, 4};
    // The copy must keep the object's own inactive flag, too.
    templ->CreateChild("hidden").SetActive(false);
    widget.label = &label;
    widget.icon = &icon;
    widget.external = &outside;
    EXPECT_FALSE(label.awake) << "templates never wake";

    SceneObject& parent = world->CreateObject("board");
    SceneObject& first = world->Instantiate(*templ, &parent);
    SceneObject& second = world->Instantiate(*templ, &parent);

    // Checked only after both copies exist, so making the second must not have disturbed the
    // first.
    for (SceneObject* copy : {&first, &second}) {
        auto* w = copy->GetComponent<Widget>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->icon, copy->Find("icon"));
        EXPECT_EQ(w->label, copy->Find("icon")->GetComponent<Label>());
        EXPECT_NE(w->label, &label);
        EXPECT_EQ(w->label->text, "A");
        EXPECT_TRUE(w->label->awake);
        EXPECT_EQ(w->external, &outside);
        EXPECT_EQ(copy->Find("icon")->Rect().anchoredPosition, Platform::Vector2(3, 4));
        EXPECT_FALSE(copy->Find("hidden")->ActiveSelf());
        EXPECT_EQ(copy->Parent(), &parent);
    }
    EXPECT_NE(first.GetComponent<Widget>()->label, second.GetComponent<Widget>()->label);
    EXPECT_EQ(widget.label, &label) << "the template is unchanged";
}

TEST_F(InstantiateTest, CopyOfALiveObjectStartsAFreshLife) {
    auto journal = TestSupport::NewJournal();
    SceneObject& original = world->CreateObject("original");
    original.AddComponent<TestSupport::Recorder>("r", journal);
    // One frame starts the original. The copy does not inherit that: it is awake but waits for a
    // frame of its own to start.
    Frames(1);
    SceneObject& copy = world->Instantiate(original);
    auto* recorder = copy.GetComponent<TestSupport::Recorder>();
    EXPECT_TRUE(recorder->IsAwake());
    EXPECT_FALSE(recorder->IsStarted());
    // With no parent given, the copy becomes a second root beside the original.
    EXPECT_EQ(copy.Parent(), nullptr);
    EXPECT_EQ(world->Roots().size(), 2u);
}

}  // namespace
