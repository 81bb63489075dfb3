// Kinetic scrolling: the swipe moves the content inside its limits, release coasts to a stop.
#include "kestrum/ui/core/CScrollable.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace {

using Kestrum::UI::CScrollable;
using Kestrum::UI::SwipeAxis;
using Platform::SceneObject;
using Platform::Vector2;


struct ScrollArea : ::testing::Test {
    SceneObject root{"Canvas"};
    SceneObject& content = root.CreateChild("content");
    CScrollable scroll{content.Rect(), SwipeAxis::Vertical, Vector2{0, 600}};
    Vector2 Pos() const { return content.Rect().anchoredPosition; }
};

TEST_F(ScrollArea, ASwipeMovesAlongTheAxisOnlyAndStopsAtTheLimits) {
    content.Rect().anchoredPosition = {25, 590};
    scroll.OnBeginScroll();
    scroll.OnScroll({40, 30});
    EXPECT_EQ(Pos(), Vector2(25, 600)) << "590 + 30 stops at 600; x untouched";
    scroll.OnScroll({0, -650});
    EXPECT_EQ(Pos(), Vector2(25, 0));

    // Screen pixels become content units through the root's scale.
    root.Rect().localScale = {0.5f, 0.5f, 1};
    scroll.OnScroll({0, 30});
    EXPECT_FLOAT_EQ(Pos().y, 60.0f);
}

TEST_F(ScrollArea, TheVelocityFollowsTheSwipeWithAWeightOfTwiceTheFrameTime) {
    content.Rect().anchoredPosition = {0, 100};
    scroll.UpdateScroll(0.1f);  // settles the previous position
    scroll.OnBeginScroll();
    scroll.OnScroll({0, 10});
    scroll.UpdateScroll(0.1f);  // moved 10 in 0.1 s: 100 per second, taken in by 0.2
    EXPECT_NEAR(scroll.Velocity().y, 20.0f, 1e-3f);
    scroll.UpdateScroll(0.1f);  // no movement
    EXPECT_NEAR(scroll.Velocity().y, 16.0f, 1e-3f);
    scroll.UpdateScroll(1.0f);  // a long frame takes the observation whole
    EXPECT_NEAR(scroll.Velocity().y, 0.0f, 1e-3f);
    EXPECT_EQ(Pos().y, 110.0f) << "updates while scrolling leave the content where the swipe put it";
}

TEST_F(ScrollArea, ReleaseCoastsWithDecayingSpeedUntilBelowOne) {
    content.Rect().anchoredPosition = {0, 100};
    scroll.SetVelocity({0, 100});
    const float dt = 0.1f;
    float expectedSpeed = 100.0f;
    float expectedPos = 100.0f;
    int frames = 0;
    while (scroll.Velocity().y != 0.0f && frames < 100) {
        expectedSpeed *= std::pow(0.001f, dt);
        if (expectedSpeed >= 1.0f) expectedPos += expectedSpeed * dt;
        scroll.UpdateScroll(dt);
        ++frames;
        if (expectedSpeed >= 1.0f) {
            EXPECT_NEAR(scroll.Velocity().y, expectedSpeed, 1e-3f) << "frame " << frames;
        }
        EXPECT_NEAR(Pos().y, expectedPos, 1e-3f) << "frame " << frames;
    }
    // 100 x 0.5012^n falls below 1 at the seventh frame.
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(scroll.Velocity().y, 0.0f);
    const float rest = Pos().y;
    scroll.UpdateScroll(dt);
    EXPECT_EQ(Pos().y, rest) << "at rest it stays";
}

TEST_F(ScrollArea, CoastingIsHeldInsideTheLimitsAndPulledBackOnceReleased) {
    content.Rect().anchoredPosition = {0, 590};
    scroll.SetVelocity({0, 500});
    scroll.UpdateScroll(0.1f);
    EXPECT_EQ(Pos().y, 600.0f);

    // Dragged out of range by other means, it is pulled back in at the next frame of rest.
    scroll.SetVelocity({0, 0});
    content.Rect().anchoredPosition = {0, -40};
    scroll.UpdateScroll(0.016f);
    EXPECT_EQ(Pos().y, 0.0f);
}

TEST(ScrollAxis, AHorizontalAreaMovesXAndCoastsOnX) {
    SceneObject root{"Canvas"};
    SceneObject& content = root.CreateChild("content");
    CScrollable scroll{content.Rect(), SwipeAxis::Horizontal, Vector2{-100, 100}};
    scroll.OnBeginScroll();
    scroll.OnScroll({30, 50});
    EXPECT_EQ(content.Rect().anchoredPosition, Vector2(30, 0));
    scroll.OnEndScroll();
    scroll.SetVelocity({200, 0});
    scroll.UpdateScroll(0.1f);
    EXPECT_GT(content.Rect().anchoredPosition.x, 30.0f);
    EXPECT_EQ(content.Rect().anchoredPosition.y, 0.0f);
}

}  // namespace
