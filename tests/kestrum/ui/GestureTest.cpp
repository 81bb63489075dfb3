// Gesture handlers driven by real pointer input: taps, swipes, presses and hook ownership.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestrum/ui/core/CGestureHandler.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/PointerFixture.h"

namespace {

using namespace Platform;
using namespace Kestrum::UI;

// Feeds pointer events to a centred element and records which listeners of its gesture handlers
// hear them. A handler first hooks the kinds it wants with SetTappable, SetDraggable or
// SetPressable, and its listeners then receive the taps, swipes or presses. Events come from the
// simulated pointer or, where their order matters, straight through the element's
// PointerEventHooks, which handlers on one object share. Press time does not follow the pointer:
// it advances only when the test calls UpdateHandler.
class GestureTest : public TestSupport::PointerFixture {
protected:
    SceneObject* element = nullptr;

    void SetUp() override { element = &CentredElement("element", {400, 400}); }
};

TEST_F(GestureTest, ATapReachesEverySubscriberAndADragEndingOnTheElementIsNoTap) {
    CGestureHandler gesture(*element);
    gesture.SetTappable();
    gesture.SetDraggable();
    int taps = 0;
    const OnTap count = [&taps] { ++taps; };
    gesture.OnTapListeners().push_back(count);
    gesture.OnTapListeners().push_back(count);  // subscribed twice: called twice

    Tap();
    EXPECT_EQ(taps, 2);

    std::vector<std::string> swipes;
    gesture.OnStartSwipeListeners().push_back([&](const SwipeEventData&) { swipes.push_back("start"); });
    gesture.OnEndSwipeListeners().push_back([&](const SwipeEventData&) { swipes.push_back("end"); });
    // The pointer goes down and up at the same spot, which alone would be a tap. The 50 units
    // travelled in between make it a swipe, so the count stays at 2.
    input.PointerDown(0, centre);
    input.PointerMove(0, centre + Vector2(50, 0));
    input.PointerUp(0, centre);  // back over the element
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(swipes, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(gesture.IsSwiping());

    Tap();
    EXPECT_EQ(taps, 4) << "a tap after the drag is heard again";
}

TEST_F(GestureTest, AClickArrivingMidSwipeIsIgnored) {
    // The platform may report the click of a release before the end of the drag.
    CGestureHandler gesture(*element);
    gesture.SetTappable();
    gesture.SetDraggable();
    int taps = 0;
    gesture.OnTapListeners().push_back([&taps] { ++taps; });
    const auto& hooks = *element->GetComponent<PointerEventHooks>();
    // The same data serves all four calls, so only the swipe state can explain why one click is
    // dropped and the other is heard.
    const PointerEventData data(centre, {20, 0}, centre, 0, true);
    hooks.Invoke(PointerEventType::BeginDrag, data);
    hooks.Invoke(PointerEventType::Click, data);
    EXPECT_EQ(taps, 0);
    hooks.Invoke(PointerEventType::EndDrag, data);
    hooks.Invoke(PointerEventType::Click, data);
    EXPECT_EQ(taps, 1);
}

TEST_F(GestureTest, TheFirstHandlerOnAnObjectOwnsEachEventKind) {
    CGestureHandler first(*element);
    CGestureHandler second(*element);
    EXPECT_EQ(&first.EventTrigger(), &second.EventTrigger()) << "one hook component per object";
    first.SetTappable();
    first.SetTappable();  // hooks once
    // The first handler already owns the tap, so this call gains nothing: listeners added to the
    // second handler's tap list stay silent.
    second.SetTappable();
    second.SetDraggable();  // a kind the first one left free
    std::vector<std::string> heard;
    first.OnTapListeners().push_back([&] { heard.push_back("first"); });
    second.OnTapListeners().push_back([&] { heard.push_back("second"); });
    second.OnStartSwipeListeners().push_back([&](const SwipeEventData&) { heard.push_back("second swipe"); });

    Tap();
    input.PointerDown(0, centre);
    input.PointerMove(0, centre + Vector2(0, 30));
    input.PointerUp(0, centre + Vector2(0, 30));
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second swipe"}));
    // One entry comes from the tap and three from the drag. The repeated and the refused
    // SetTappable add none.
    EXPECT_EQ(element->GetComponent<PointerEventHooks>()->entries.size(), 4u);
}

TEST_F(GestureTest, SwipesReportTheRawMovementOfEachEvent) {
    CGestureHandler gesture(*element);
    gesture.SetDraggable();
    std::vector<std::pair<std::string, SwipeEventData>> seen;
    gesture.OnStartSwipeListeners().push_back([&](const SwipeEventData& e) { seen.emplace_back("start", e); });
    // Both checks matter: the swiping flag must already be set when a move listener runs, and the
    // event is stored for the comparison below.
    gesture.OnSwipingListeners().push_back([&](const SwipeEventData& e) {
        EXPECT_TRUE(gesture.IsSwiping());
        seen.emplace_back("move", e);
    });
    gesture.OnEndSwipeListeners().push_back([&](const SwipeEventData& e) { seen.emplace_back("end", e); });

    input.PointerDown(0, centre);
    input.PointerMove(0, centre + Vector2(-5, 2));  // within the drag threshold: nothing yet
    input.PointerMove(0, centre + Vector2(-25, 2));
    input.PointerMove(0, centre + Vector2(-25, -40));
    input.PointerUp(0, centre + Vector2(-25, -40));

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].first, "start");
    // Delta is measured from the previous pointer event, even one inside the threshold: from x =
    // -5 to -25 gives -20, and y stays at 2. Measured from the press it would be (-25, 2).
    EXPECT_EQ(seen[0].second.Delta, Vector2(-20, 0));
    EXPECT_EQ(seen[0].second.Pos, centre + Vector2(-25, 2));
    EXPECT_EQ(seen[1].first, "move");
    // The pointer move that starts the swipe is reported twice, as a start and as a move, with the
    // same delta.
    EXPECT_EQ(seen[1].second.Delta, Vector2(-20, 0));
    // From y = 2 to y = -40 is -42, again counted from the event before.
    EXPECT_EQ(seen[2].second.Delta, Vector2(0, -42));
    EXPECT_EQ(seen[2].second.Direction(), 1) << "moving down the screen";
    EXPECT_EQ(seen[3].first, "end");
    // The release happens where the last move ended, so the end event carries no movement.
    EXPECT_EQ(seen[3].second.Delta, Vector2(0, 0));
    EXPECT_FALSE(gesture.IsSwiping());
}

TEST(SwipeEventDataTest, AxisAndDirectionFollowTheLargerMovement) {
    struct Case {
        Vector2 delta;
        // 0 is horizontal and 1 is vertical. Horizontal needs the strictly larger movement, so (3,
        // -3) and (0, 0) both give 1.
        int axis;
        // The sign along the chosen axis, with the vertical one reversed: (7, 1) gives 1, while
        // (1, 6) gives -1. It is 0 when nothing moved.
        int direction;
    };
    const Case cases[] = {
        {{3, -3}, 1, 1},   // a tie is vertical; y up, so moving down is +1
        {{-5, 2}, 0, -1},  // leftwards
        {{0, 0}, 1, 0},    // no movement
        {{7, 1}, 0, 1},    // rightwards
        {{1, 6}, 1, -1},   // upwards
    };
    for (const Case& c : cases) {
        // The position is the same for every case, as only the delta is under test.
        const SwipeEventData ev(c.delta, {100, 100});
        EXPECT_EQ(ev.Axis(), c.axis) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(ev.Direction(), c.direction) << c.delta.x << "," << c.delta.y;
    }
}

TEST_F(GestureTest, PressTimeGrowsOnlyThroughTheOwnersUpdates) {
    CGestureHandler gesture(*element);
    gesture.SetPressable();
    std::vector<float> pressing;
    std::vector<float> ended;
    int started = 0;
    gesture.OnStartPressListeners().push_back([&] { ++started; });
    gesture.OnPressingListeners().push_back([&](float dt) { pressing.push_back(dt); });
    gesture.OnEndPressListeners().push_back([&](float total) { ended.push_back(total); });

    gesture.UpdateHandler(0.1f);  // not pressed: nothing
    input.PointerDown(0, centre);
    EXPECT_TRUE(gesture.IsDown());
    // Three updates of 0.1 s while the pointer is down make up the 0.3 s expected at the release.
    // The updates before the press and after the release must add nothing.
    for (int frame = 0; frame < 3; ++frame) gesture.UpdateHandler(0.1f);
    input.PointerUp(0, centre);
    gesture.UpdateHandler(0.1f);

    EXPECT_EQ(started, 1);
    // Exact comparison works because each step is passed on unchanged. The total is a sum of
    // floats and needs a tolerance.
    EXPECT_EQ(pressing, (std::vector<float>{0.1f, 0.1f, 0.1f}));
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NEAR(ended[0], 0.3f, 1e-5f);
    EXPECT_FALSE(gesture.IsDown());
    EXPECT_EQ(gesture.PressTime(), 0.0f) << "restarts for the next press";

    // A press and release with no update between them still reports an end. Its total of 0 shows
    // that the 0.3 s of the first press was not carried over.
    input.PointerDown(0, centre);
    input.PointerUp(0, centre);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[1], 0.0f) << "no updates, no press time";
}

TEST_F(GestureTest, HooksOfAHandlerThatIsGoneDoNothing) {
    // The counter lives outside the handler's scope, so a hook that still fired after the
    // handler's end would raise it above 11.
    int taps = 0;
    {
        CTapHandler tap(*element, [&taps] { ++taps; });
        // The constructor's listener adds 1 and this one adds 10, so a total of 11 proves that
        // each ran exactly once.
        tap.AddOnTapListener([&taps] { taps += 10; });
        EXPECT_EQ(tap.OnTapListeners().size(), 2u);
        Tap();
        EXPECT_EQ(taps, 11);
    }
    // The element outlives the handler and is still tapped, so whatever stays hooked on it must no
    // longer reach the destroyed handler or its listeners.
    Tap();
    EXPECT_EQ(taps, 11);
}

}  // namespace
