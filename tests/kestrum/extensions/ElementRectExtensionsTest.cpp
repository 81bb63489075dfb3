// Element rectangle helpers: resizing about the pivot, rounding, rotation and root-relative rectangles.
#include "kestrum/extensions/ElementRectExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/WorldFixture.h"

namespace {

namespace Ext = Kestrum::ElementRectExtensions;
using Platform::ElementRect;
using Platform::Rect;
using Platform::SceneObject;
using Platform::Vector2;

// Supplies elements that live in a world, so that parents, anchors and world positions resolve
// through real scene objects.
class ElementRectExtensionsTest : public TestSupport::WorldFixture {
protected:
    // The size goes into sizeDelta, which equals the final size only while the anchors coincide.
    // Under stretched anchors it is added to the parent's span, so a negative value insets the
    // element. Each call makes a new object, so the loops below begin every case with an untouched
    // element.
    ElementRect& NewRect(Vector2 size, SceneObject* parent = nullptr, const char* name = "element") {
        ElementRect& rect = world->CreateObject(name, parent).Rect();
        rect.sizeDelta = size;
        return rect;
    }
};

// Compares each axis with a tolerance of 1e-4, since the values come out of float arithmetic. The
// last argument names the quantity when a check fails.
void ExpectVectorNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// A change d in size moves the lower-left corner by -d * pivot and the upper-right corner by d *
// (1 - pivot). In the last case d is (-40, 40) and the pivot (1, 0.25), which gives (40, -10) and
// (0, 30).
TEST_F(ElementRectExtensionsTest, SetSizeMovesTheCornersAboutThePivot) {
    struct Case {
        Vector2 pivot, newSize, lowerLeftMove, upperRightMove;
    };
    for (const Case& c : {
             Case{{0.5f, 0.5f}, {200, 100}, {-50, 0}, {50, 0}},
             Case{{0, 0}, {200, 100}, {0, 0}, {100, 0}},
             Case{{1, 0.25f}, {60, 140}, {40, -10}, {0, 30}},  // shrinks one side, grows the other
         }) {
        ElementRect& rect = NewRect({100, 100});
        rect.pivot = c.pivot;
        rect.anchoredPosition = {7, -3};
        // Corners and pivot have to be read before the resize, because the cases list movements
        // rather than final offsets.
        const Vector2 lowerLeft = rect.OffsetMin();
        const Vector2 upperRight = rect.OffsetMax();
        const Vector2 pivotOnScreen = rect.WorldPosition();

        Ext::SetSize(rect, c.newSize);

        ExpectVectorNear(rect.OffsetMin() - lowerLeft, c.lowerLeftMove, "lower-left offset");
        ExpectVectorNear(rect.OffsetMax() - upperRight, c.upperRightMove, "upper-right offset");
        ExpectVectorNear(rect.Size(), c.newSize, "size");
        ExpectVectorNear(rect.WorldPosition(), pivotOnScreen, "the pivot stays in place");
    }
}

// Anchors at (0, 0) and (1, 1) span the parent, so the child starts at 400 - 20 by 300 - 10. To
// reach 200 by 100 the parent's span has to be taken off first, which makes sizeDelta (-200,
// -200).
TEST_F(ElementRectExtensionsTest, SetSizeReachesTheSizeUnderStretchedAnchors) {
    ElementRect& parent = NewRect({400, 300});
    ElementRect& child = NewRect({-20, -10}, parent.Owner());
    child.anchorMin = {0, 0};
    child.anchorMax = {1, 1};
    ASSERT_EQ(child.Size(), Vector2(380, 290));

    Ext::SetSize(child, Vector2{200, 100});
    ExpectVectorNear(child.Size(), {200, 100}, "set");
    // The height of 100 from the step before must survive. The doubling that follows applies to
    // the resulting size of 50 by 100, not to sizeDelta, which is negative here.
    Ext::SetWidth(child, 50);
    ExpectVectorNear(child.Size(), {50, 100}, "width only");
    Ext::MultiplySize(child, 2);
    ExpectVectorNear(child.Size(), {100, 200}, "multiplied");
}

// The final argument decides whether the rectangle's x and y are used: true takes over only width
// and height, false also writes (5, 6) to the anchored position.
TEST_F(ElementRectExtensionsTest, SetSizeFromRectPlacesUnlessIgnoringPosition) {
    ElementRect& rect = NewRect({100, 100});
    Ext::SetSize(rect, Rect{5, 6, 30, 40}, true);
    EXPECT_EQ(rect.anchoredPosition, Vector2(0, 0));
    ExpectVectorNear(rect.Size(), {30, 40}, "ignoring position");

    Ext::SetSize(rect, Rect{5, 6, 70, 80}, false);
    EXPECT_EQ(rect.anchoredPosition, Vector2(5, 6));
    ExpectVectorNear(rect.Size(), {70, 80}, "placed");
}

// Both sides shrink by one factor, the limit over the longer side, so the proportions hold: 50 /
// 200 = 0.25 turns 200 by 100 into 50 by 25. An element whose longer side is within the limit is
// not enlarged to reach it.
TEST_F(ElementRectExtensionsTest, SetMaxSizeShrinksOnlyWhatIsTooLarge) {
    struct Case {
        Vector2 size;
        float maxSize;
        Vector2 expected;
    };
    for (const Case& c : {
             Case{{200, 100}, 50, {50, 25}},
             Case{{40, 30}, 50, {40, 30}},
             Case{{100, 300}, 150, {50, 150}},  // the taller side decides
             Case{{50, 20}, 50, {50, 20}},      // exactly at the limit
         }) {
        ElementRect& rect = NewRect(c.size);
        Ext::SetMaxSize(rect, c.maxSize);
        ExpectVectorNear(rect.Size(), c.expected, "after SetMaxSize");
    }
}

// Both inputs are exact in binary, so a hundred times their value is a true tie: 12.5 goes to 12
// and 37.5 to 38. Without the flag the size comes back unrounded.
TEST_F(ElementRectExtensionsTest, SizeRoundsToHundredthsWithHalvesToEvenOnlyWhenAsked) {
    ElementRect& rect = NewRect({0.125f, 0.375f});
    EXPECT_EQ(Ext::Size(rect, true), Vector2(0.12f, 0.38f));
    EXPECT_EQ(Ext::Size(rect), Vector2(0.125f, 0.375f));
}

TEST_F(ElementRectExtensionsTest, RotationReadsWholeWorldDegreesInOneTurn) {
    struct Case {
        float parentRotation, ownRotation, expected;
    };
    for (const Case& c : {
             Case{0, 90, 90},
             Case{0, -90, 270},
             Case{30, 15, 45},     // the parent's turn counts
             Case{0, 44.5f, 44},   // halves go to the even neighbour
             Case{0, 45.5f, 46},
             Case{0, 359.7f, 0},   // rounds to a full turn, read as 0
             Case{0, -0.4f, 0},
             Case{0, 370, 10},
             Case{180, 200, 20},
         }) {
        ElementRect& parent = NewRect({100, 100});
        ElementRect& child = NewRect({10, 10}, parent.Owner());
        parent.localRotation = c.parentRotation;
        child.localRotation = c.ownRotation;
        const float rotation = Ext::Rotation(child);
        EXPECT_EQ(rotation, c.expected) << c.parentRotation << " + " << c.ownRotation;
        // Minus zero compares equal to 0, so the check above would let it pass. An angle such as
        // -0.4 can round to it.
        EXPECT_FALSE(std::signbit(rotation));
    }
}

// The local angle is the wanted world angle less the parent's: 90 - 30 = 60.
TEST_F(ElementRectExtensionsTest, SetRotationSetsTheWorldAngleUnderARotatedParent) {
    ElementRect& parent = NewRect({100, 100});
    parent.localRotation = 30;
    ElementRect& child = NewRect({10, 10}, parent.Owner());

    Ext::SetRotation(child, 90.0f);
    EXPECT_FLOAT_EQ(child.localRotation, 60);
    EXPECT_EQ(Ext::Rotation(child), 90);

    // Only the z component serves as the angle; the 10 and 20 leave the result alone.
    Ext::SetRotation(child, Platform::Vector3{10, 20, 45});
    EXPECT_EQ(Ext::Rotation(child), 45);
    const std::vector<float> angle{120};
    Ext::SetRotation(child, angle);
    EXPECT_EQ(Ext::Rotation(child), 120);
}

// Setting a two-component scale overwrites z with 0, and the default scale is (1, 1, 0) rather
// than (1, 1, 1). Anything that relies on a depth scale has to set it after these calls.
TEST_F(ElementRectExtensionsTest, SetScaleLeavesDepthAtZero) {
    ElementRect& rect = NewRect({10, 10});
    Ext::SetScale(rect, Vector2{2, 3});
    EXPECT_EQ(rect.localScale, Platform::Vector3(2, 3, 0));
    EXPECT_EQ(Ext::Scale(rect), Vector2(2, 3));
    const float array[] = {0.5f, 4};
    Ext::SetScale(rect, array);
    EXPECT_EQ(rect.localScale, Platform::Vector3(0.5f, 4, 0));
    Ext::SetDefaultScale(rect);
    EXPECT_EQ(rect.localScale, Platform::Vector3(1, 1, 0));
}

// Position comes from the anchored position and size from the resolved layout. The child is
// stretched only horizontally, so it is 400 - 100 = 300 wide, while its height is the plain 20.
TEST_F(ElementRectExtensionsTest, RectsAreCentredOnTheAnchoredPosition) {
    ElementRect& parent = NewRect({400, 300});
    parent.anchoredPosition = {1000, 2000};
    ElementRect& child = NewRect({-100, 20}, parent.Owner());
    child.anchorMin = {0, 0.5f};
    child.anchorMax = {1, 0.5f};
    child.anchoredPosition = {5, 6};

    EXPECT_EQ(Ext::Rect(child), Rect(5, 6, 300, 20)) << "size follows the stretched anchors";
    EXPECT_EQ(Ext::RectWorldPos(child), Rect(1005, 2006, 300, 20));
    // An element passed as its own offset must not have its position counted twice. With the
    // parent as offset, that position is added once: 5 + 1000 and 6 + 2000.
    EXPECT_EQ(Ext::RectWithOffset(child, child), Ext::Rect(child)) << "the element as its own offset";
    EXPECT_EQ(Ext::RectWithOffset(child, parent), Rect(1005, 2006, 300, 20));
}

TEST_F(ElementRectExtensionsTest, RectAgainstAncestorsSumsThePositionsBelowThem) {
    ElementRect& root = NewRect({1080, 1920}, nullptr, "canvas");
    root.anchoredPosition = {540, 960};
    ElementRect& panel = NewRect({500, 500}, root.Owner(), "panel");
    panel.anchoredPosition = {10, 20};
    ElementRect& row = NewRect({400, 50}, panel.Owner(), "row");
    row.anchoredPosition = {1, 2};
    ElementRect& cell = NewRect({30, 40}, row.Owner(), "cell");
    cell.anchoredPosition = {100, 200};

    // The sum runs over cell, row and panel, 100 + 1 + 10 and 200 + 2 + 20. The canvas's own (540,
    // 960) stays out, just as the panel's position does in the next check.
    EXPECT_EQ(Ext::RectAgainstRoot(cell), Rect(111, 222, 30, 40));
    EXPECT_EQ(Ext::RectAgainstOther(cell, panel), Rect(101, 202, 30, 40));
    EXPECT_EQ(Ext::RectAgainstOther(cell, row), Rect(100, 200, 30, 40));
    // With nothing above it to measure against, the root reports the position that the sums above
    // leave out.
    EXPECT_EQ(Ext::RectAgainstRoot(root), Rect(540, 960, 1080, 1920)) << "the root on its own";
}

// Each square reaches 1 from its centre, so the two meet at a distance of 2 and are apart at 2.01.
TEST_F(ElementRectExtensionsTest, IntersectsUsesTheCentresAndCanMoveOne) {
    ElementRect& a = NewRect({2, 2});
    ElementRect& b = NewRect({2, 2});
    b.anchoredPosition = {2, 0};
    EXPECT_TRUE(Ext::Intersects(a, b)) << "touching edges";
    b.anchoredPosition = {2.01f, 0};
    EXPECT_FALSE(Ext::Intersects(a, b));
    EXPECT_TRUE(Ext::Intersects(a, b, Vector2{1, 0}));
    EXPECT_FALSE(Ext::Intersects(b, a, Vector2{5, 0})) << "the moved centre replaces the element's own";
}

TEST_F(ElementRectExtensionsTest, ScaledPositionsDivideByTheRootScale) {
    ElementRect& root = NewRect({1080, 1920}, nullptr, "canvas");
    root.localScale = {2, 0.5f, 1};
    root.anchoredPosition = {540, 960};
    ElementRect& panel = NewRect({100, 100}, root.Owner());
    panel.localScale = {10, 10, 1};  // only the root's scale counts
    ElementRect& item = NewRect({100, 60}, panel.Owner());
    item.anchoredPosition = {1, 1};

    // Each axis is divided by the root's scale for that axis: 100 / 2 = 50 and 100 / 0.5 = 200.
    EXPECT_EQ(Ext::GetScaledPos(item, {100, 100}), Vector2(50, 200));
    // The scaled position is added to the present anchored position of (1, 1) rather than
    // replacing it, so a repeated call would move the item again.
    Ext::SetScaledPos(item, {100, 100});
    EXPECT_EQ(item.anchoredPosition, Vector2(51, 201));
    EXPECT_EQ(Ext::CenterRootPoint(item), Vector2(270, 1920));
    // Per axis, the root point less half the item's size is multiplied by the direction and added
    // to the offset: 270 - 50 = 220 to the right, 1920 - 30 = 1890 downwards.
    EXPECT_EQ(Ext::AnchoredPosFromRoot(item, {1, -1}, {5, 5}), Vector2(5 + 220, 5 - 1890));
}

TEST_F(ElementRectExtensionsTest, OutOfWidthCountsEveryAncestorBelowTheRoot) {
    ElementRect& root = NewRect({1080, 1920}, nullptr, "canvas");
    root.anchoredPosition = {540, 960};
    ElementRect& panel = NewRect({500, 500}, root.Owner());
    ElementRect& item = NewRect({100, 100}, panel.Owner());
    // Half the canvas is 540: out once |x| + 50 passes it.
    item.anchoredPosition = {480, 0};
    // The right edge lies at 480 + 50 = 530. The canvas's own 540 is not part of the sum, or the
    // item would already be out.
    EXPECT_FALSE(Ext::IsOutOfWidth(item));
    panel.anchoredPosition = {20, 0};
    // The panel's shift now counts, and 20 + 480 + 50 = 550 passes the limit.
    EXPECT_TRUE(Ext::IsOutOfWidth(item));
    item.anchoredPosition = {-480, 0};
    // On the left the same shift works the other way: -480 + 20 = -460, which reaches only 510
    // from the middle.
    EXPECT_FALSE(Ext::IsOutOfWidth(item));

    // Half the height is 960: out once |offset + y| + 50 passes it.
    item.anchoredPosition = {0, 900};
    EXPECT_FALSE(Ext::IsOutOfHeight(item, {0, 0}));
    EXPECT_TRUE(Ext::IsOutOfHeight(item, {0, 11}));
}

}  // namespace
