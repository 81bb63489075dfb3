// Buttons under real taps: the press animation, its restart, and the store button's link and pulse.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kestrum/tween/core/CTweenScale.h"
#include "kestrum/ui/buttons/CommonButton.h"
#include "kestrum/ui/buttons/UrlButton.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/input/InputSystem.h"
#include "platform/os/AddressOpener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/PointerFixture.h"

namespace {

using namespace Platform;
using namespace Kestrum::UI;
using Kestrum::Tween::CTweenScale;
using Kestrum::Tween::Easing;
using Kestrum::Tween::TargetType;

// Taps a centred element through simulated pointer input and follows the x scale of its press
// animation. A tap on a CommonButton starts the tween and then runs the action in the same call,
// but the tween moves only when the test calls Update, mostly through RunOut. The UrlButton tests
// build on the same fixture, except that their component is advanced by the fixture's frames and
// hands its link to a recording opener.
class ButtonTest : public TestSupport::PointerFixture {
protected:
    SceneObject* button = nullptr;

    void SetUp() override { button = &CentredElement("button", {300, 300}); }
    float Scale() const { return button->Rect().localScale.x; }

    static constexpr float kFrame = 1.0f / 60.0f;
    // Peak starts at 0, below any scale used here, so a run without a single frame fails the peak
    // checks.
    struct Run {
        float peak = 0.0f;
        float end = 0.0f;
        float seconds = 0.0f;
    };
    // Updates frame by frame until the press animation ends.
    Run RunOut(CommonButton& common) {
        Run run;
        // The cap of 600 frames is ten seconds. An animation that never ends then fails the checks
        // on its result instead of hanging the test.
        for (int frame = 0; frame < 600 && common.Player().IsPlaying(); ++frame) {
            common.Update(kFrame);
            run.seconds += kFrame;
            run.peak = std::max(run.peak, Scale());
        }
        run.end = Scale();
        return run;
    }
};

TEST_F(ButtonTest, ATapStartsThePulseAndActsAtOnce) {
    int taps = 0;
    // The action refers to common inside common's own initialiser. This works because the action
    // first runs on a tap, after construction has finished.
    CommonButton common(*button, [&] {
        EXPECT_TRUE(common.Player().IsPlaying()) << "the pulse has started before the action";
        EXPECT_FLOAT_EQ(Scale(), 1.0f) << "but has not moved yet";
        ++taps;
    });
    Tap();
    EXPECT_EQ(taps, 1);
    const Run run = RunOut(common);
    EXPECT_NEAR(run.peak, 1.05f, 1e-4f);
    EXPECT_FLOAT_EQ(run.end, 1.0f);
    // Five frames, about 0.083 s, leave room for the frames that each pass spends in its delay and
    // on its ending update.
    EXPECT_NEAR(run.seconds, 0.2f, 5 * kFrame) << "0.1 s each way";
}

TEST_F(ButtonTest, ACallersTweenReplacesThePulse) {
    int taps = 0;
    CommonButton common(*button, [&] { ++taps; },
                        std::make_unique<CTweenScale>(*button, Vector2(2, 2), 0.2f, 0.0f, Easing::Linear,
                                                      TargetType::ElementRect));
    for (int round = 0; round < 2; ++round) {
        // This tween has no way back and leaves the scale at 2. Without the reset, the second
        // round could not tell a replay from a button standing still at 2.
        button->Rect().localScale = {1, 1, 1};
        Tap();
        const Run run = RunOut(common);
        EXPECT_FLOAT_EQ(run.end, 2.0f) << "round " << round;
        EXPECT_FLOAT_EQ(run.peak, 2.0f) << "round " << round;
    }
    EXPECT_EQ(taps, 2);
}

TEST_F(ButtonTest, ASecondTapInThePulseFinishesItAndStartsAgain) {
    int taps = 0;
    CommonButton common(*button, [&] { ++taps; });
    Tap();
    for (int i = 0; i < 3; ++i) common.Update(kFrame);
    // These two guards prove that the second tap lands in mid-growth. At exactly 1 or 1.05 the
    // test would not cover an interrupted pass.
    ASSERT_GT(Scale(), 1.0f);
    ASSERT_LT(Scale(), 1.05f);

    Tap();
    EXPECT_EQ(taps, 2);
    EXPECT_FLOAT_EQ(Scale(), 1.05f) << "the growing pass was finished first";
    EXPECT_TRUE(common.Player().IsPlaying()) << "and a new pulse has started";
    const Run run = RunOut(common);
    EXPECT_FLOAT_EQ(run.end, 1.05f) << "the new pulse started from the enlarged scale";
}

TEST_F(ButtonTest, WithoutUpdatesTheButtonStillActs) {
    int taps = 0;
    CommonButton common(*button, [&] { ++taps; });
    Tap();
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "the pulse does not move";
    Tap();
    Tap();
    EXPECT_EQ(taps, 3);
}

// Replaces the opening of a link with a recorder, so a tap leaves a string to compare and opens
// nothing.
class UrlButtonTest : public ButtonTest {
protected:
    RecordingAddressOpener opener;

    // Links and opener are set before the frame that starts the component. Tests may still change
    // them on the returned reference, and the next tap uses the new values.
    UrlButton& AddUrlButton() {
        auto& url = button->AddComponent<UrlButton>();
        url.LinkAndroid = "market://android";
        url.LinkIOS = "https://ios";
        url.LinkAmazon = "amzn://amazon";
        url.m_opener = &opener;
        Frames(1);  // starts it
        return url;
    }
};

TEST_F(UrlButtonTest, ATapOpensTheLinkOfTheBuild) {
    UrlButton& url = AddUrlButton();
    Tap();
    const std::string expected = Kestrum::Word::Assembling::Constants::IsAmazon ? "amzn://amazon" : "market://android";
    EXPECT_EQ(opener.opened, (std::vector<std::string>{expected}));

    // Both links are cleared because the build decides which one is used, so the second tap passes
    // on an empty link in either build.
    url.LinkAndroid.clear();
    url.LinkAmazon.clear();
    Tap();
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened[1], "") << "an empty link is passed on unchanged";
}

TEST_F(UrlButtonTest, WithoutAnOpenerATapIsReported) {
    UrlButton& url = AddUrlButton();
    // The opener is removed after the start, so the missing opener shows up at the tap, as exactly
    // one logged error.
    url.m_opener = nullptr;
    Tap();
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(UrlButtonTest, PulsesTo102PercentAndBackForEver) {
    AddUrlButton();
    std::vector<float> scales;
    // Six seconds of frames, sampled after each one, cover several passes of about a second.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Frames(1);
        scales.push_back(Scale());
    }
    const auto [low, high] = std::minmax_element(scales.begin(), scales.end());
    EXPECT_GE(*low, 1.0f);
    EXPECT_NEAR(*high, 1.02f, 1e-6f);
    EXPECT_NEAR(scales[60], 1.02f, 1e-3f) << "the top after about a second";
    int peaks = 0;
    // Counts upward crossings of 1.0199, just below the top. A step from 1.0198 to 1.02 counts,
    // while staying at 1.02 does not, so a peak lasting several frames is counted once.
    for (std::size_t i = 1; i < scales.size(); ++i)
        if (scales[i] >= 1.0199f && scales[i - 1] < 1.0199f) ++peaks;
    EXPECT_GE(peaks, 2) << "grows again after shrinking back";
    // Looks at the last 60 samples only. A movement above 0.005, a quarter of the full 0.02 range,
    // shows that the pulse has not stopped.
    const auto [lastLow, lastHigh] = std::minmax_element(scales.end() - 60, scales.end());
    EXPECT_GT(*lastHigh - *lastLow, 0.005f) << "still moving after five seconds";
}

}  // namespace
