// Scene object and component helpers: cloning, deferred destruction and walks up and down the tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kestrum/extensions/ComponentExt.h"
#include "kestrum/extensions/SceneObjectExt.h"
#include "support/WorldFixture.h"

namespace {

using Platform::SceneObject;
using Platform::Vector2;
using TestSupport::Recorder;

// Carries a number so that a test can tell a faithful copy from a freshly made component, and one
// instance from another.
struct Tag : Platform::ComponentOf<Tag> {
    explicit Tag(int value_ = 0) : value(value_) {}
    int value;
};

// A second kind without data, used where a lookup must find nothing or where an unrelated
// component must be left alone.
struct Marker : Platform::ComponentOf<Marker> {};

class SceneObjectExtTest : public TestSupport::WorldFixture {
protected:
    // Turns object pointers into names, so that the order of a walk can be compared with a plain
    // list of strings. The pointers must be valid and not null.
    std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
        std::vector<std::string> names;
        for (const SceneObject* o : objects) names.push_back(o->Name());
        return names;
    }
};

// The template is made directly rather than through the world, and only its copy is attached to
// the board.
TEST_F(SceneObjectExtTest, CloneOfATemplateReturnsTheCopysComponentUnderTheNewParent) {
    auto templ = std::make_shared<SceneObject>("letter");
    templ->AddComponent<Tag>(7);
    templ->CreateChild("glyph");
    templ->Rect().anchoredPosition = {3, 4};
    templ->Rect().localScale = {2, 2, 1};
    templ->Rect().localRotation = 15;
    SceneObject& board = world->CreateObject("board");
    // The board is shifted and scaled on purpose: a clone that kept its world placement would need
    // other local values, so the checks below can tell the two behaviours apart.
    board.Rect().anchoredPosition = {500, 500};
    board.Rect().localScale = {0.5f, 0.5f, 1};

    Tag* copy = Kestrum::SceneObjectExt::Clone<Tag>(*templ, &board, "A");

    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, templ->GetComponent<Tag>());
    EXPECT_EQ(copy->value, 7);
    SceneObject& object = copy->Owner();
    EXPECT_EQ(object.Parent(), &board);
    EXPECT_EQ(object.Name(), "A");
    EXPECT_NE(object.Find("glyph"), nullptr) << "children come along";
    EXPECT_EQ(object.Rect().anchoredPosition, Vector2(3, 4)) << "local placement kept";
    EXPECT_EQ(object.Rect().localScale, Platform::Vector3(2, 2, 1));
    EXPECT_EQ(object.Rect().localRotation, 15);
    // When the copied object lacks the requested kind, the caller gets null and has to check for
    // it.
    EXPECT_EQ(Kestrum::SceneObjectExt::Clone<Marker>(*templ, &board, "B"), nullptr) << "no such component";
}

// Cloning a component copies the object that carries it and returns the matching component on the
// copy. An empty name means that the source's name is kept.
TEST_F(SceneObjectExtTest, ComponentCloneCopiesTheCarryingObjectAndKeepsTheNameWhenEmpty) {
    SceneObject& source = world->CreateObject("row");
    Tag& tag = source.AddComponent<Tag>(1);
    SceneObject& target = world->CreateObject("target");

    Tag* copy = Kestrum::ComponentExt::Clone<Tag>(tag, &target, "");

    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &tag);
    EXPECT_EQ(copy->Owner().Name(), "row");
    EXPECT_EQ(copy->Owner().Parent(), &target);
    EXPECT_EQ(source.Parent(), nullptr) << "the original stays where it was";
}

// The first element is the pattern and its parent receives the copies, so the list must not be
// empty. Each copy is appended to the same vector and also handed to the callback, in the same
// order.
TEST_F(SceneObjectExtTest, CloneToParentAppendsCopiesOfTheFirstBesideIt) {
    SceneObject& list = world->CreateObject("list");
    Tag& first = list.CreateChild("item").AddComponent<Tag>(5);
    std::vector<Tag*> items{&first};
    std::vector<Tag*> handed;

    Kestrum::ComponentExt::CloneToParent<Tag>(items, 2, [&handed](Tag* t) { handed.push_back(t); });

    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(std::vector<Tag*>(items.begin() + 1, items.end()), handed);
    for (Tag* t : items) {
        EXPECT_EQ(t->Owner().Parent(), &list);
        EXPECT_EQ(t->Owner().Name(), "item");
        EXPECT_EQ(t->value, 5);
    }
    // The count passed is the number of copies to add, not the final length: one item plus two
    // copies makes three, and the next call brings it to four.
    EXPECT_EQ(list.ChildCount(), 3u);
    Kestrum::ComponentExt::CloneToParent<Tag>(items, 1);  // without a callback
    EXPECT_EQ(items.size(), 4u);
}

TEST_F(SceneObjectExtTest, DestroyChildrenTakesEffectAtTheEndOfTheFrameLastChildFirst) {
    auto journal = TestSupport::NewJournal();
    SceneObject& parent = world->CreateObject("parent");
    parent.AddComponent<Recorder>("parent", journal);
    for (const char* name : {"a", "b", "c"}) parent.CreateChild(name).AddComponent<Recorder>(name, journal);
    // One frame runs before the journal is cleared, so that entries from the components' start do
    // not mix with those from the destruction.
    Frames(1);
    journal->clear();

    Kestrum::SceneObjectExt::DestroyChildren(parent);
    // Destruction is only marked here. Until the frame ends the children can still be reached and
    // counted, so callers must not expect an empty parent straight after the call.
    EXPECT_EQ(parent.ChildCount(), 3u) << "nothing goes before the frame ends";
    EXPECT_TRUE(parent.Child(0)->IsDestroyPending());
    Frames(1);

    EXPECT_EQ(parent.ChildCount(), 0u);
    std::vector<std::string> destroyed;
    // Other callbacks may write to the journal too, so only the destruction lines are kept before
    // their order is compared.
    for (const std::string& line : *journal)
        if (line.ends_with(".OnDestroy")) destroyed.push_back(line);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"c.OnDestroy", "b.OnDestroy", "a.OnDestroy"}));
    EXPECT_NE(parent.GetComponent<Recorder>(), nullptr) << "the parent itself stays";
}

TEST_F(SceneObjectExtTest, DestroyComponentRemovesOnlyThatKindAtTheEndOfTheFrame) {
    SceneObject& object = world->CreateObject("object");
    object.AddComponent<Tag>();
    object.AddComponent<Marker>();

    Kestrum::SceneObjectExt::DestroyComponent<Tag>(object);
    // A lookup in the same frame still finds the component, as its removal waits for the end of
    // the frame.
    EXPECT_NE(object.GetComponent<Tag>(), nullptr);
    Frames(1);
    EXPECT_EQ(object.GetComponent<Tag>(), nullptr);
    EXPECT_NE(object.GetComponent<Marker>(), nullptr);

    Kestrum::SceneObjectExt::DestroyComponent<Tag>(object);  // none left: nothing happens
    Frames(1);
    EXPECT_NE(object.GetComponent<Marker>(), nullptr);
}

// The walk is depth first, with each parent before its children. Returning false skips only the
// subtree of that child and does not end the walk: after a1 is refused, a1x is left out but b, b1
// and c still follow.
TEST_F(SceneObjectExtTest, IterateChildrenDescendsOnlyWhereTheCallAllows) {
    SceneObject& root = world->CreateObject("root");
    SceneObject& a = root.CreateChild("a");
    a.CreateChild("a1").CreateChild("a1x");
    SceneObject& b = root.CreateChild("b");
    b.CreateChild("b1");
    b.SetActive(false);
    root.CreateChild("c");

    std::vector<SceneObject*> visited;
    Kestrum::SceneObjectExt::IterateChildren(root, [&visited](SceneObject& child) {
        visited.push_back(&child);
        return child.Name() != "a1";
    });

    EXPECT_EQ(Names(visited), (std::vector<std::string>{"a", "a1", "b", "b1", "c"}))
        << "a1's subtree is skipped; inactive children are walked too";
}

// The walk starts at the parent of the component's object, so the leaf itself is not visited. Here
// false does end the walk, but the object that returned it has already been visited, which is why
// middle is in the second list.
TEST_F(SceneObjectExtTest, IterateParentWalksUpUntilTheTopOrTheFirstFalse) {
    SceneObject& top = world->CreateObject("top");
    SceneObject& middle = top.CreateChild("middle");
    SceneObject& lower = middle.CreateChild("lower");
    Tag& tag = lower.CreateChild("leaf").AddComponent<Tag>();

    std::vector<SceneObject*> visited;
    Kestrum::ComponentExt::IterateParent(tag, [&visited](SceneObject& o) {
        visited.push_back(&o);
        return true;
    });
    EXPECT_EQ(Names(visited), (std::vector<std::string>{"lower", "middle", "top"}));

    visited.clear();
    Kestrum::ComponentExt::IterateParent(tag, [&visited](SceneObject& o) {
        visited.push_back(&o);
        return o.Name() != "middle";
    });
    EXPECT_EQ(Names(visited), (std::vector<std::string>{"lower", "middle"}));
}

// The caller is left out by identity, not by kind or object, so a second Tag on the same object
// stays in the result. The search covers the object and its descendants, and takes in inactive
// ones only when the flag is true.
TEST_F(SceneObjectExtTest, GetComponentsWithoutSelfLeavesOutTheCaller) {
    SceneObject& panel = world->CreateObject("panel");
    Tag& self = panel.AddComponent<Tag>(0);
    Tag& sibling = panel.AddComponent<Tag>(1);
    Tag& child = panel.CreateChild("child").AddComponent<Tag>(2);
    SceneObject& hidden = panel.CreateChild("hidden");
    Tag& inactive = hidden.AddComponent<Tag>(3);
    hidden.SetActive(false);

    EXPECT_EQ(Kestrum::ComponentExt::GetComponentsWithoutSelf<Tag>(self), (std::vector<Tag*>{&sibling, &child}));
    EXPECT_EQ(Kestrum::ComponentExt::GetComponentsWithoutSelf<Tag>(self, true),
              (std::vector<Tag*>{&sibling, &child, &inactive}));
    // The child's object carries a single component, the caller itself, so the list is empty even
    // though a base kind matches more than Tag.
    EXPECT_EQ(Kestrum::ComponentExt::GetComponentsWithoutSelf<Platform::Component>(child),
              std::vector<Platform::Component*>{}) << "looked up by a base kind";
}

TEST_F(SceneObjectExtTest, SmallComponentHelpers) {
    SceneObject& parent = world->CreateObject("parent");
    // The arguments after the name go to the component's constructor, which is how the 9 becomes
    // its value.
    Tag& created = Kestrum::ComponentExt::CreateComponent<Tag>(parent, "made", 9);
    EXPECT_EQ(created.Owner().Name(), "made");
    EXPECT_EQ(created.Owner().Parent(), &parent);
    EXPECT_EQ(created.value, 9);
    EXPECT_EQ(Kestrum::SceneObjectExt::CreateSceneObject("empty", parent).Parent(), &parent);

    Marker& other = created.Owner().AddComponent<Marker>();
    // Equality means the very same component; a null argument simply compares as different.
    EXPECT_TRUE(Kestrum::ComponentExt::Same(created, &created));
    EXPECT_FALSE(Kestrum::ComponentExt::Same(created, &other)) << "same object, different component";
    EXPECT_FALSE(Kestrum::ComponentExt::Same(created, nullptr));

    // Visibility is the active flag of the owning object, so hiding one component also switches
    // off the others on that object.
    Kestrum::ComponentExt::SetVisible(created, false);
    EXPECT_FALSE(created.Owner().ActiveSelf());
    Kestrum::ComponentExt::SetVisible(created, true);
    EXPECT_TRUE(created.Owner().ActiveSelf());
}

}  // namespace
