// The tween engine's core: steps with delays and easing, loops, pause, fast-forward, callbacks,
// and the adapters that read and write an element's properties.
#include <gtest/gtest.h>

#include "kestrum/tween/core/CTweenBase.h"
#include "support/WorldFixture.h"

namespace {

using namespace Kestrum::Tween;
using Platform::SceneObject;

// One To step of the image alpha to `to`, so a test can watch applied values and callbacks.
class FadeTo : public CTweenBase<TweenFadeData> {
public:
    FadeTo(SceneObject& object, float to, std::shared_ptr<Kestrum::TimeData> time, Easing ease, LoopData loop)
        : CTweenBase("fade", TargetType::Image, object, loop), m_to(to), m_time(std::move(time)), m_ease(ease) {}
    // Takes the start value at play time, so a second Play begins from the alpha shown then.
    // CanPlay comes first because at(0) throws on an empty list, which is what a tween without a
    // target reads back.
    void Play() override {
        if (!CanPlay()) return;
        const float from = m_tween.Values().at(0);
        m_tween.Play(TweenLerpData(from, m_to, TweenData(m_ease, m_time)), m_loop);
    }

private:
    float m_to;
    std::shared_ptr<Kestrum::TimeData> m_time;
    Easing m_ease;
};

class TweenCoreTest : public TestSupport::WorldFixture {
protected:
    // Declaration order matters: members are initialised from top to bottom, and the object must
    // exist before the image is added to it.
    SceneObject& object = world->CreateObject("dot");
    Platform::Image& image = object.AddComponent<Platform::Image>();

    void SetUp() override { image.color.a = 0.0f; }

    std::unique_ptr<FadeTo> Fade(float duration, float delay, LoopData loop, Easing ease = Easing::Linear) {
        return std::make_unique<FadeTo>(object, 1.0f, std::make_shared<Kestrum::TimeData>(duration, delay), ease, loop);
    }
    // Updates until the tween ends (at most limit times); the alpha after each update.
    std::vector<float> Run(ITween& tween, int limit, float dt = 0.25f, std::vector<bool>* results = nullptr) {
        std::vector<float> alphas;
        for (int i = 0; i < limit; ++i) {
            // Alpha is read after the update, so the update that returns false adds a value too: a
            // tween that ends in its sixth update gives six values.
            const bool running = tween.UpdateTween(dt);
            alphas.push_back(image.color.a);
            if (results) results->push_back(running);
            if (!running) break;
        }
        return alphas;
    }
};

// With dt 0.25 the first update of a pass only applies the start, and one more update is needed
// after the end value is reached. A plain 1 s fade therefore takes six updates: 0, 0.25, 0.5,
// 0.75, 1, 1. The 0.5 s delay puts two more in front. LoopData(1) means one extra pass, so yoyo
// and restart take twelve.
TEST_F(TweenCoreTest, StepsRunTheirDelayThenInterpolateAndLoop) {
    const struct {
        const char* what;
        float delay;
        LoopData loop;
        std::vector<float> alphas;  // after each update, the last one ending the tween
    } cases[] = {
        {"plain", 0.0f, LoopData(0), {0, 0.25f, 0.5f, 0.75f, 1, 1}},
        {"delay", 0.5f, LoopData(0), {0, 0, 0, 0.25f, 0.5f, 0.75f, 1, 1}},
        {"yoyo", 0.0f, LoopData(1, Loop::Yoyo), {0, 0.25f, 0.5f, 0.75f, 1, 1, 1, 0.75f, 0.5f, 0.25f, 0, 0}},
        {"restart", 0.0f, LoopData(1, Loop::Restart), {0, 0.25f, 0.5f, 0.75f, 1, 1, 0, 0.25f, 0.5f, 0.75f, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Play starts from the current alpha, and the case before may have left it at 1.
        image.color.a = 0.0f;
        auto tween = Fade(1.0f, c.delay, c.loop);
        int fired = 0;
        tween->SetCompleteCallback([&] { ++fired; }).Start();
        EXPECT_TRUE(tween->IsPlaying());
        std::vector<bool> results;
        // Quarters are exact in binary, so the lists can be compared without a tolerance.
        EXPECT_EQ(Run(*tween, 20, 0.25f, &results), c.alphas);
        // Run stops at the first false, so the count is 0 only if the 20 updates ran out before
        // the tween ended.
        EXPECT_EQ(std::count(results.begin(), results.end(), false), 1) << "only the last update ends it";
        EXPECT_EQ(fired, 1);
        EXPECT_FALSE(tween->IsPlaying());
        EXPECT_FALSE(tween->UpdateTween(0.25f));
        EXPECT_EQ(fired, 1) << "a callback fires once";
    }
}

TEST_F(TweenCoreTest, ANegativeLoopCountNeverEnds) {
    for (const Loop type : {Loop::Restart, Loop::Yoyo}) {
        auto tween = Fade(0.5f, 0.0f, LoopData(-1, type));
        tween->Start();
        // A 0.5 s pass takes four updates of 0.25 s (0, 0.5, 1, 1), so 200 updates cover 50
        // passes.
        for (int i = 0; i < 200; ++i) ASSERT_TRUE(tween->UpdateTween(0.25f));
        EXPECT_TRUE(tween->IsPlaying());
        tween->Stop();
        EXPECT_FALSE(tween->IsPlaying());
    }
}

TEST_F(TweenCoreTest, BackCurvesNeverGoBeyondTheirEnds) {
    // Back easing normally overshoots: OutBack passes its end before settling, InBack first pulls
    // back behind its start. Alpha has to stay within 0 and 1, so the overshoot must show up as a
    // held end value.
    for (const Easing ease : {Easing::OutBack, Easing::InBack, Easing::InOutBack}) {
        image.color.a = 0.0f;
        auto tween = Fade(1.0f, 0.0f, LoopData(0), ease);
        tween->Start();
        const std::vector<float> alphas = Run(*tween, 40, 0.05f);
        for (const float a : alphas) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LE(a, 1.0f);
        }
        if (ease == Easing::OutBack) {
            // The first update applies time 0, so index 16 is about 0.8 s, where the plain curve
            // lies above 1.
            EXPECT_EQ(alphas[16], 1.0f) << "reaches the end early and holds it";
        }
        if (ease == Easing::InBack) {
            EXPECT_EQ(alphas[3], 0.0f) << "holds the start at first";
        }
    }
}

TEST_F(TweenCoreTest, FastForwardJumpsToTheEndAndLeavesTheCallbacksForLater) {
    auto tween = Fade(1.0f, 0.0f, LoopData(0));
    int fired = 0;
    tween->SetCompleteCallback([&] { ++fired; }).Start();
    tween->UpdateTween(0.25f);
    tween->UpdateTween(0.25f);
    // The alpha is only at 0.25 here. The jump applies the end value and stops the tween, but the
    // completion callback waits for the next update, which returns false and fires it.
    tween->FastForward();
    EXPECT_EQ(image.color.a, 1.0f);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(tween->UpdateTween(0.25f));
    EXPECT_EQ(fired, 1);

    // After an odd number of yoyo reversals the last step's end is where it began.
    image.color.a = 0.0f;
    auto yoyo = Fade(0.5f, 0.0f, LoopData(3, Loop::Yoyo));
    yoyo->Start();
    Run(*yoyo, 5);
    // The fifth update opens the second of four passes, with alpha at 1. The passes end at 1, 0,
    // 1, 0, so the jump must land on 0 and not on the step's own target of 1.
    yoyo->FastForward();
    EXPECT_EQ(image.color.a, 0.0f);
}

TEST_F(TweenCoreTest, APausedTweenHoldsAndThenGoesOn) {
    auto tween = Fade(1.0f, 0.0f, LoopData(0));
    tween->Start();
    tween->UpdateTween(0.25f);
    tween->UpdateTween(0.25f);
    tween->Engine().Pause();
    // A paused tween returns true, because false would mean that it has ended.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(tween->UpdateTween(0.25f));
    EXPECT_EQ(image.color.a, 0.25f);
    EXPECT_TRUE(tween->IsPlaying());
    tween->Engine().Resume();
    EXPECT_EQ(Run(*tween, 10), (std::vector<float>{0.5f, 0.75f, 1, 1}));
}

TEST_F(TweenCoreTest, PlayingAgainRestartsFromTheElementsCurrentValue) {
    auto tween = Fade(1.0f, 0.0f, LoopData(0));
    tween->Start();
    Run(*tween, 3);  // 0, 0.25, 0.5
    tween->Start();
    // The new pass spreads the remaining 0.5 over the full second, so an update adds 0.125 instead
    // of 0.25.
    EXPECT_EQ(Run(*tween, 10), (std::vector<float>{0.5f, 0.625f, 0.75f, 0.875f, 1, 1}));
}

TEST_F(TweenCoreTest, CallbacksFireOnceAndLateOnesWaitForTheNextTime) {
    TweenCallback callbacks;
    std::vector<std::string> log;
    callbacks.AddCallback(nullptr);
    callbacks.AddCallback([&] {
        log.push_back("first");
        // This adds to the list while it is being fired. The new callback must wait for the second
        // call; the third call then finds nothing left.
        callbacks.AddCallback([&] { log.push_back("added while firing"); });
    });
    callbacks.AddCallback([&] { log.push_back("second"); });
    callbacks.InvokeCallbacks();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    callbacks.InvokeCallbacks();
    callbacks.InvokeCallbacks();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "added while firing"}));
}

TEST_F(TweenCoreTest, AdaptersReadAndWriteTheirProperty) {
    // The group takes input only once it is fully shown.
    SceneObject& panel = world->CreateObject("panel");
    CTween<TweenFadeData> fade(TargetType::ElementGroup, panel, "panel");
    auto* group = panel.GetComponent<Platform::ElementGroup>();
    ASSERT_NE(group, nullptr) << "added when missing";
    // The last pair returns to 1 to show that input is switched on again after it was off.
    for (const auto& [alpha, takesInput] : {std::pair{1.0f, true}, {0.99f, false}, {0.0f, false}, {1.0f, true}}) {
        fade.SetValues({alpha});
        EXPECT_EQ(group->alpha, alpha);
        EXPECT_EQ(group->interactable, takesInput) << alpha;
        EXPECT_EQ(group->blocksRaycasts, takesInput) << alpha;
    }

    // Numbers show as whole numbers.
    SceneObject& counter = world->CreateObject("coins");
    auto& text = counter.AddComponent<Platform::Text>();
    CTween<TweenNumberData> number(TargetType::Text, counter, "coins");
    // 12.5 gives 13, so a half goes up and not to the even neighbour; -0.4 must show 0 without a
    // minus sign.
    for (const auto& [value, shown] : {std::pair{12.6f, "13"}, {12.4f, "12"}, {12.5f, "13"}, {250.0f, "250"}, {-0.4f, "0"}}) {
        number.SetValues({value});
        EXPECT_EQ(text.text, shown) << value;
    }

    // Rotation is read back in whole degrees, 0 to 360.
    CTween<TweenRotationData> rotation(TargetType::ElementRect, object, "dot");
    object.Rect().localRotation = -10.4f;
    // -10.4 is the same angle as 349.6, which rounds to 350.
    EXPECT_EQ(rotation.Values(), (std::vector<float>{350.0f}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TweenCoreTest, ACombinationWithoutAnAdapterIsReportedAndNeverPlays) {
    CTween<TweenMoveData> move(TargetType::ElementGroup, object, "slide_in");
    EXPECT_FALSE(move.HasTarget());
    EXPECT_EQ(Errors(), (std::vector<std::string>{"tween 'slide_in': a move tween cannot drive the ElementGroup "
                                                  "target of 'dot'; it will not play"}));
    // The constructor has already reported the problem; Play must then be ignored, not start a
    // tween with nothing to write to.
    move.Play(TweenLerpData(Platform::Vector2(0, 0), Platform::Vector2(1, 1), 1.0f, 0.0f), LoopData(0));
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_FALSE(move.UpdateTween(0.25f));
    EXPECT_TRUE(move.Values().empty());
}

}  // namespace
