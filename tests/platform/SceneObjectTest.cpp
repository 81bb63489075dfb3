// Hierarchy, look-ups and placement of scene objects.
#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "support/WorldFixture.h"

namespace {

using Platform::SceneObject;
using Platform::Vector2;

// Builds small trees of scene objects and checks what component look-ups, active flags, placement,
// reparenting and sibling order answer. Each test creates its objects in the fixture's world,
// changes them through their own calls and reads the result back, so no state passes between
// tests. The marker interface and the numbered component let the look-up test ask by interface as
// well as by concrete type, and the numbers show which objects answered and in what order.
struct IMarker {
    virtual ~IMarker() = default;
};

struct Tag : Platform::ComponentOf<Tag>, IMarker {
    explicit Tag(int id_) : id(id_) {}
    int id;
};

class SceneObjectTest : public TestSupport::WorldFixture {};

// root(Tag 1) -> a(inactive) -> a1(Tag 2)
//             -> b(Tag 3)    -> b1(Tag 4)
TEST_F(SceneObjectTest, LooksUpInHierarchyOrderAndSkipsInactiveUnlessAsked) {
    SceneObject& root = world->CreateObject("root");
    root.AddComponent<Tag>(1);
    SceneObject& a = root.CreateChild("a");
    a.CreateChild("a1").AddComponent<Tag>(2);
    a.SetActive(false);
    SceneObject& b = root.CreateChild("b");
    b.AddComponent<Tag>(3);
    b.CreateChild("b1").AddComponent<Tag>(4);

    // IMarker has no id, so each result is cast across to Tag; its virtual destructor makes that
    // dynamic_cast possible.
    auto ids = [](const std::vector<IMarker*>& found) {
        std::vector<int> out;
        for (IMarker* m : found) out.push_back(dynamic_cast<Tag*>(m)->id);
        return out;
    };
    EXPECT_EQ(ids(root.GetComponentsInChildren<IMarker>(false)), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(ids(root.GetComponentsInChildren<IMarker>(true)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(a.GetComponentInChildren<Tag>(false), nullptr) << "own component of a is none, a1 is under inactive a";
    EXPECT_EQ(a.GetComponentInChildren<Tag>(true)->id, 2);
    EXPECT_EQ(root.Find("b/b1")->GetComponentInParent<Tag>()->id, 4);
    EXPECT_EQ(root.Find("b/b1")->GetComponentInParent<IMarker>() , root.Find("b/b1")->GetComponent<IMarker>());
    EXPECT_EQ(root.Find("a/a1")->GetComponentInParent<Tag>(false)->id, 1) << "inactive a1 and a are passed over";
    EXPECT_EQ(root.Find("a/a1")->GetComponentInParent<Tag>(true)->id, 2);
    EXPECT_EQ(world->FindComponent<Tag>()->id, 1);
    EXPECT_EQ(root.Find("missing"), nullptr);
}

TEST_F(SceneObjectTest, ActiveInHierarchyFollowsEveryAncestor) {
    SceneObject& root = world->CreateObject("root");
    SceneObject& child = root.CreateChild("child");
    SceneObject& leaf = child.CreateChild("leaf");
    root.SetActive(false);
    EXPECT_TRUE(leaf.ActiveSelf());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // Root has to be active again, or the next check on leaf would pass without child having any
    // effect.
    root.SetActive(true);
    child.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_TRUE(root.ActiveInHierarchy());
}

TEST_F(SceneObjectTest, WorldTransformComposesParentPlacement) {
    SceneObject& canvas = world->CreateObject("canvas");
    canvas.Rect().sizeDelta = {1080, 1920};
    canvas.Rect().anchoredPosition = {270, 480};
    canvas.Rect().localScale = {0.5f, 0.5f, 1};
    SceneObject& panel = canvas.CreateChild("panel");
    panel.Rect().anchorMin = panel.Rect().anchorMax = {1, 1};  // top-right corner of the canvas
    panel.Rect().anchoredPosition = {-40, -60};
    panel.Rect().localRotation = 90;

    // The anchor lies half the canvas size from its centre, at (540, 960); the offset then gives
    // (500, 900).
    EXPECT_EQ(panel.Rect().LocalPosition(), Vector2(540 - 40, 960 - 60));
    const Vector2 world = panel.Rect().WorldPosition();
    // The canvas scale halves the local (500, 900) to (250, 450) before the canvas position is
    // added, giving (520, 930).
    EXPECT_FLOAT_EQ(world.x, 270 + 250);
    EXPECT_FLOAT_EQ(world.y, 480 + 450);
    EXPECT_FLOAT_EQ(panel.Rect().WorldRotation(), 90);

    // A stretched child follows the parent's size.
    SceneObject& fill = canvas.CreateChild("fill");
    fill.Rect().anchorMin = {0, 0};
    fill.Rect().anchorMax = {1, 1};
    // With anchors at opposite corners sizeDelta is added to the parent's size: 1080 - 80 = 1000
    // and 1920 - 100 = 1820.
    fill.Rect().sizeDelta = {-80, -100};
    EXPECT_EQ(fill.Rect().Size(), Vector2(1000, 1820));
}

TEST_F(SceneObjectTest, ReparentingKeepsWorldPlacementOrLocalOnRequest) {
    SceneObject& a = world->CreateObject("a");
    a.Rect().anchoredPosition = {100, 0};
    a.Rect().localRotation = 30;
    a.Rect().localScale = {2, 2, 1};
    SceneObject& b = world->CreateObject("b");
    b.Rect().anchoredPosition = {10, 20};

    // Keeping the world placement means the local values must change to cancel a's offset, 30
    // degree turn and doubled scale.
    b.SetParent(&a, true);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(world->Roots().size(), 1u);
    const Vector2 kept = b.Rect().WorldPosition();
    EXPECT_NEAR(kept.x, 10, 1e-4);
    EXPECT_NEAR(kept.y, 20, 1e-4);
    EXPECT_NEAR(b.Rect().WorldRotation(), 0, 1e-4);
    EXPECT_NEAR(b.Rect().WorldScale().x, 1, 1e-6);

    SceneObject& c = world->CreateObject("c");
    c.Rect().anchoredPosition = {5, 5};
    c.SetParent(&a, false);
    EXPECT_EQ(c.Rect().anchoredPosition, Vector2(5, 5));

    // b is already a child of a, so this would make a its own ancestor.
    a.SetParent(&b);  // a cycle is refused
    EXPECT_EQ(a.Parent(), nullptr);
    // Roots are now a and b; c still hangs under a.
    b.SetParent(nullptr);
    EXPECT_EQ(world->Roots().size(), 2u);
}

TEST_F(SceneObjectTest, SiblingIndexMovesWithinParent) {
    SceneObject& root = world->CreateObject("root");
    for (const char* n : {"a", "b", "c", "d"}) root.CreateChild(n);
    // The order goes from abcd to adbc, then an index past the end puts a last: dbca.
    root.Find("d")->SetSiblingIndex(1);
    root.Find("a")->SetSiblingIndex(99);
    std::string order;
    for (const auto& child : root.Children()) order += child->Name();
    EXPECT_EQ(order, "dbca");
}

}  // namespace
