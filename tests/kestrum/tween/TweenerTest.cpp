// The ready-made tweens and the one-tween player with its end action.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kestrum/tween/core/Tweener.h"
#include "platform/ui/Image.h"
#include "support/WorldFixture.h"

namespace {

using namespace Kestrum::Tween;
using Platform::SceneObject;
using Platform::Vector2;

// Drives ready-made tweens on a scene object named "button" with hand-fed time steps, so results
// depend on the steps and not on a clock. The factories return a tween that is not yet playing. A
// Tweener then takes it through Play and repeated Update calls until Update returns false, and the
// tests read the effect back from the image's alpha, the scale or the anchored position. The fade
// table goes without the player and calls Play and UpdateTween on the tween itself.
constexpr float kFrame = 1.0f / 60.0f;

class TweenerTest : public TestSupport::WorldFixture {
protected:
    SceneObject& button = world->CreateObject("button");
    Platform::Image& image = button.AddComponent<Platform::Image>();

    float ScaleX() const { return button.Rect().localScale.x; }
};

TEST_F(TweenerTest, UpdateBeforePlayReturnsFalseAndMovesNothing) {
    // An alpha of 0.3 is neither end of a fade, so a write by the factory, the player or the early
    // Update would show.
    image.color.a = 0.3f;
    Tweener player(Tweener::FadeOut(button, TargetType::Image, 0.2f));
    EXPECT_FALSE(player.Update(kFrame));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(image.color.a, 0.3f);
}

TEST_F(TweenerTest, TheUpdateThatEndsTheTweenReportsTrueAndRunsTheActionOnce) {
    int ran = 0;
    auto fade = Tweener::FadeIn(button, TargetType::Image, 0.1f);
    // The unique_ptr keeps ownership here. Since fade is declared before player, it is destroyed
    // after it.
    Tweener player(*fade);
    player.Play([&] { ++ran; });
    std::vector<bool> results;
    // Twenty steps run well past the end, so an action fired again by a late update would raise
    // ran above 1.
    for (int i = 0; i < 20; ++i) results.push_back(player.Update(0.05f));
    // Zero delay, 0.05, 0.1, then the update that ends it; false from there on.
    const std::vector<bool> expected = {true, true, true, true, false, false};
    EXPECT_EQ(std::vector<bool>(results.begin(), results.begin() + 6), expected);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(image.color.a, 1.0f);

    // Replaying the same player with a null action shows that the earlier action is not kept from
    // one play to the next.
    player.Play(nullptr);
    while (player.Update(0.05f)) {
    }
    EXPECT_EQ(ran, 1) << "a play without an action runs none";
}

TEST_F(TweenerTest, SlidesStartTenUnitsAwayAndComeBackWithinATenthOfASecond) {
    const struct {
        const char* what;
        std::function<std::unique_ptr<CTweenMove>(Platform::ElementRect&)> slide;
        Vector2 displaced;
    } cases[] = {
        {"from the bottom", [](Platform::ElementRect& r) { return Tweener::SlideFromBottom(r, 2.0f); }, {0, 90}},
        {"from the right", [](Platform::ElementRect& r) { return Tweener::SlideFromRight(r, 2.0f); }, {10, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        button.Rect().anchoredPosition = {0, 100};
        // The factory shifts the element at once and takes the position it finds as the
        // destination, so the position must be set before this call.
        auto slide = c.slide(button.Rect());
        EXPECT_EQ(button.Rect().anchoredPosition, c.displaced) << "moved at once";
        EXPECT_EQ(slide->TweenId(), "button");
        EXPECT_FALSE(slide->IsPlaying());

        // The move leaves slide empty, so the checks on its id and state have to come first.
        Tweener player(std::move(slide));
        player.Play(nullptr);
        float elapsed = 0.0f;
        // The duration passed (2 s) is ignored: one frame of delay phase, then 0.1 s.
        while (button.Rect().anchoredPosition != Vector2(0, 100) && elapsed < 2.0f) {
            player.Update(kFrame);
            elapsed += kFrame;
        }
        // The window is about 0.083 to 0.133 s. If the element never came home, the loop would
        // stop at 2 s and fail here.
        EXPECT_LE(elapsed, 0.1f + 2 * kFrame);
        EXPECT_GE(elapsed, 0.1f - kFrame);
    }
}

TEST_F(TweenerTest, PulseGrowsToItsScaleAndComesBack) {
    auto pulse = Tweener::Pulse(button, 1.05f, 0.1f);
    EXPECT_EQ(pulse->TweenId(), "button");
    Tweener player(std::move(pulse));
    player.Play(nullptr);
    float elapsed = 0.0f;
    // The negative start marks "not reached yet". Left at -1, it is far outside the tolerance of
    // the check on the top.
    float reachedTop = -1.0f;
    while (player.Update(kFrame)) {
        elapsed += kFrame;
        EXPECT_GE(ScaleX(), 1.0f);
        EXPECT_LE(ScaleX(), 1.05f);
        if (reachedTop < 0.0f && ScaleX() == 1.05f) reachedTop = elapsed;
    }
    // Each pass spends a frame in its (zero) delay and one on the update that ends it.
    EXPECT_NEAR(reachedTop, 0.1f, 2.5f * kFrame);
    EXPECT_NEAR(elapsed, 0.2f, 4.5f * kFrame);
    EXPECT_EQ(ScaleX(), 1.0f);
    EXPECT_EQ(button.Rect().localScale.y, 1.0f);
}

TEST_F(TweenerTest, APulseRestartedWhileGrowingStaysAtTheEnlargedScale) {
    Tweener player(Tweener::Pulse(button, 1.05f, 0.1f));
    player.Play(nullptr);
    // Three frames are 0.05 s, at most half of the 0.1 s growth, so the scale lies strictly
    // between 1 and 1.05.
    for (int i = 0; i < 3; ++i) player.Update(kFrame);
    ASSERT_GT(ScaleX(), 1.0f);
    ASSERT_LT(ScaleX(), 1.05f);
    // Finishing the old pass puts the scale at 1.05, and the new pulse takes that as its resting
    // scale. It then grows from 1.05 to 1.05 and returns to 1.05.
    player.Play(nullptr);
    EXPECT_EQ(ScaleX(), 1.05f) << "the interrupted pass is finished first";
    while (player.Update(kFrame)) EXPECT_EQ(ScaleX(), 1.05f) << "and the new pulse grows from there";
}

TEST_F(TweenerTest, FadesStartFromTheOppositeExtreme) {
    const struct {
        const char* what;
        // Each tween is built inside the loop, after the alpha has been reset, so the rows do not
        // affect one another.
        std::function<std::unique_ptr<CTweenFade>()> make;
        float atPlay;
        float peak;
        float end;
    } cases[] = {
        {"in", [&] { return Tweener::FadeIn(button, TargetType::Image, 0.2f); }, 0, 1, 1},
        {"out", [&] { return Tweener::FadeOut(button, TargetType::Image, 0.2f); }, 1, 1, 0},
        {"to a half", [&] { return Tweener::Fade(button, 0.5f, TargetType::Image, 0.2f); }, 1, 1, 0.5f},
        {"in and out", [&] { return Tweener::FadeInOut(button, 0.2f, TargetType::Image); }, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        image.color.a = 0.3f;
        auto fade = c.make();
        EXPECT_EQ(fade->TweenId(), "button");
        EXPECT_EQ(image.color.a, 0.3f) << "not started";
        fade->Play();
        EXPECT_EQ(image.color.a, c.atPlay);
        // Sampling starts before the first update, so the fades that begin at 1 have their peak
        // counted even though later samples are lower.
        float peak = image.color.a;
        while (fade->UpdateTween(0.05f)) peak = std::max(peak, image.color.a);
        EXPECT_EQ(peak, c.peak);
        EXPECT_EQ(image.color.a, c.end);
    }
}

}  // namespace
