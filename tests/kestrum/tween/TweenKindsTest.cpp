// The property kinds built in code: how each builds its steps from the element's current value,
// and what happens to a kind that has nothing to drive.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kestrum/tween/core/CTweenColor.h"
#include "kestrum/tween/core/CTweenFade.h"
#include "kestrum/tween/core/CTweenMove.h"
#include "kestrum/tween/core/CTweenNumber.h"
#include "kestrum/tween/core/CTweenRotation.h"
#include "kestrum/tween/core/CTweenScale.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

namespace {

using namespace Kestrum::Tween;
using Kestrum::RangeData;
using Kestrum::TimeData;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vector2;

// Updates until the tween ends (at most limit times) and samples read() after every update,
// the one that ends it included.
template <class Read>
auto RunToEnd(ITween& tween, Read read, float dt = 0.05f, int limit = 400) {
    // The functions passed in return by value, so the samples are copies and do not change with
    // the live property.
    std::vector<decltype(read())> seen;
    // 400 updates of 0.05 s allow 20 s, well past the tweens here; the limit keeps one that never
    // ends from hanging the test.
    for (int i = 0; i < limit; ++i) {
        const bool running = tween.UpdateTween(dt);
        seen.push_back(read());
        if (!running) break;
    }
    return seen;
}

// Takes the concrete kind, sets the callback while that type is still known, and hands the tween
// on as the ITween that the case table returns.
template <class Kind>
std::unique_ptr<ITween> WithCallback(std::unique_ptr<Kind> tween, OnCompleteCallback cb) {
    tween->SetCompleteCallback(std::move(cb));
    return tween;
}

std::shared_ptr<TimeData> Seconds(float duration) { return std::make_shared<TimeData>(duration, 0.0f); }

class TweenKindsTest : public TestSupport::WorldFixture {
protected:
    SceneObject& card = world->CreateObject("card");
    Platform::Image& image = card.AddComponent<Platform::Image>();

    Vector2 Pos() const { return card.Rect().anchoredPosition; }
    // Drops the third scale component, so that scales can be compared with Vector2 values.
    Vector2 Scale() const { return {card.Rect().localScale.x, card.Rect().localScale.y}; }
};

// A To step ends at its own value wherever it started, while a By step adds to the value it starts
// from. A tween built without an id takes the name of its object, here card.
TEST_F(TweenKindsTest, MoveConstructorsBuildTheirStepsAndNameTheTween) {
    const struct {
        const char* what;
        std::function<std::unique_ptr<ITween>(SceneObject&)> make;
        std::string id;
        Vector2 end;  // from (10, 20)
    } cases[] = {
        {"object, pos, duration",
         [](SceneObject& o) {
             return std::make_unique<CTweenMove>(o, Vector2(100, 0), 0.5f, Easing::OutQuad, TargetType::ElementRect);
         },
         "card",
         {100, 0}},
        {"id, object, pos, duration",
         [](SceneObject& o) {
             return std::make_unique<CTweenMove>("slide", o, Vector2(100, 0), 0.5f, Easing::OutQuad, TargetType::Image);
         },
         "slide",
         {100, 0}},
        {"duration drawn from a range",
         [](SceneObject& o) {
             // The duration can be anything from 0.2 to 0.4 s, so the number of updates is not
             // fixed; the checks below look at the two ends and not at the count.
             return std::make_unique<CTweenMove>(o, Vector2(0, 50), RangeData(0.2f, 0.4f), Easing::Linear,
                                                 TargetType::Image);
         },
         "card",
         {0, 50}},
        {"one By step",
         [](SceneObject& o) {
             // (10, 20) plus (5, -5) gives (15, 15). The 0.1 s delay comes first and must not
             // change the start.
             return std::make_unique<CTweenMove>(TargetType::ElementRect, o,
                                                 MoveData(Vector2(5, -5), 0.3f, TweenType::By, Easing::Linear, 0.1f));
         },
         "card",
         {15, 15}},
        {"a list: To, then By from its end",
         [](SceneObject& o) {
             // The By step adds to the end of the To step, (0, 0), and gives (3, 4). Added to the
             // position at Play it would give (13, 24).
             return std::make_unique<CTweenMove>(
                 o,
                 std::vector<MoveData>{MoveData(Vector2(0, 0), 0.2f, TweenType::To, Easing::Linear, 0.0f),
                                       MoveData(Vector2(3, 4), 0.2f, TweenType::By, Easing::Linear, 0.0f)},
                 TargetType::ElementRect);
         },
         "card",
         {3, 4}},
        {"yoyo comes back",
         [](SceneObject& o) {
             // One yoyo loop makes two passes, to (0, 80) and back, so the tween ends at its
             // captured start and not at its target.
             return std::make_unique<CTweenMove>(
                 "bob", TargetType::ElementRect, o,
                 std::vector<MoveData>{MoveData(Vector2(0, 80), 0.2f, TweenType::To, Easing::InOutQuad, 0.0f)},
                 LoopData(1, Loop::Yoyo));
         },
         "bob",
         {10, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one card, so the move made by the case before has to be undone.
        card.Rect().anchoredPosition = {10, 20};
        auto tween = c.make(card);
        EXPECT_EQ(tween->TweenId(), c.id);
        EXPECT_FALSE(tween->IsPlaying()) << "built, not started";
        tween->Play();
        const auto seen = RunToEnd(*tween, [&] { return Pos(); });
        EXPECT_EQ(seen.front(), Vector2(10, 20)) << "the first update applies the captured start";
        EXPECT_FLOAT_EQ(seen.back().x, c.end.x);
        EXPECT_FLOAT_EQ(seen.back().y, c.end.y);
        EXPECT_FALSE(tween->IsPlaying());
    }
    // Some cases name Image as their target: a move accepts it like ElementRect and reports
    // nothing.
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TweenKindsTest, MoveFromTheOriginEndsAtItsTarget) {
    CTweenMove move(card, Vector2(100, 0), 0.5f, Easing::OutQuad, TargetType::ElementRect);
    move.Play();
    const auto seen = RunToEnd(move, [&] { return Pos(); });
    EXPECT_EQ(seen.back(), Vector2(100, 0));
    EXPECT_EQ(move.TweenId(), "card");
    // OutQuad slows down but does not turn back, so x may not fall between two updates, the ending
    // one included.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i].x, seen[i - 1].x);
}

TEST_F(TweenKindsTest, LaterStepsStartFromTheEndOfTheStepBefore) {
    // Scale: To (2, 2), then By (-0.5, -0.5).
    CTweenScale scale("grow", TargetType::ElementRect, card,
                      {ScaleData(Vector2(2, 2), 0.2f, Easing::OutQuad, 0.0f),
                       ScaleData(Vector2(-0.5f, -0.5f), TweenData(TweenType::By, Easing::Linear, Seconds(0.2f)))});
    // The second step has to start from the 2 that the first one reached: 2 - 0.5 = 1.5.
    scale.Play();
    const auto scales = RunToEnd(scale, [&] { return Scale(); });
    // The search is for the exact value: the first step must apply its end before the second takes
    // over, even if rounding keeps the updates from adding up to exactly 0.2 s.
    EXPECT_NE(std::find(scales.begin(), scales.end(), Vector2(2, 2)), scales.end()) << "passes through (2, 2)";
    EXPECT_EQ(scales.back(), Vector2(1.5f, 1.5f));

    // Colour: By adds to all four components, alpha included.
    image.color = Color(0.2f, 0.2f, 0.2f, 0.2f);
    CTweenColor colour(
        "tint", TargetType::Image, card,
        {ColorData(Color(1, 0, 0, 1), TweenData(Easing::Linear, Seconds(0.1f))),
         ColorData(Color(-0.5f, 0.5f, 0.25f, -0.5f), TweenData(TweenType::By, Easing::Linear, Seconds(0.1f)))});
    // The first step ends at (1, 0, 0, 1); adding (-0.5, 0.5, 0.25, -0.5) gives (0.5, 0.5, 0.25,
    // 0.5).
    colour.Play();
    RunToEnd(colour, [&] { return image.color; });
    EXPECT_EQ(image.color, Color(0.5f, 0.5f, 0.25f, 0.5f));

    // A loop replays the values captured at Play, without reading the element again.
    card.Rect().localScale = {1, 1, 1};
    CTweenScale twice(card, Vector2(3, 3), 0.1f, LoopData(1, Loop::Restart), 0.0f, Easing::Linear,
                      TargetType::ElementRect);
    twice.Play();
    const auto passes = RunToEnd(twice, [&] { return Scale(); });
    // The first update of a pass applies its start. A second pass that read the element again
    // would begin at (3, 3), and the count would be 1.
    EXPECT_EQ(std::count(passes.begin(), passes.end(), Vector2(1, 1)), 2) << "each pass begins at the captured (1, 1)";
    EXPECT_EQ(passes.back(), Vector2(3, 3));
}

// Only the start angle is adjusted: above 180 it is lowered by 360, so 350 becomes -10 and the
// turn to 10 covers 20 degrees. The target is used as given, which is why a turn from 10 to 350
// still goes the long way.
TEST_F(TweenKindsTest, RotationTurnsTheShortWayThroughZero) {
    const struct {
        float from;
        float to;
        float firstApplied;
    } cases[] = {
        {350, 10, -10},   // 20 degrees forwards through 0
        {10, 350, 10},    // 340 degrees forwards: the target is not adjusted
        {180, 90, 180},   // 180 itself is not adjusted
        {270, 270, -90},  // -90 to 270: a whole turn back to where it stood
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        card.Rect().localRotation = c.from;
        CTweenRotation turn(card, c.to, 0.5f, Easing::Linear, TargetType::Image);
        turn.Play();
        // Samples the rectangle's raw rotation, which may be negative. Read through the rotation
        // adapter, -10 would come back as 350 and hide the adjustment.
        const auto angles = RunToEnd(turn, [&] { return card.Rect().localRotation; });
        EXPECT_FLOAT_EQ(angles.front(), c.firstApplied);
        EXPECT_FLOAT_EQ(angles.back(), c.to);
        // The turn from 180 to 90 falls and the others rise; in either direction the angle may not
        // reverse on the way.
        const bool forwards = c.to >= c.firstApplied;
        for (std::size_t i = 1; i < angles.size(); ++i)
            EXPECT_TRUE(forwards ? angles[i] >= angles[i - 1] : angles[i] <= angles[i - 1]) << i;
    }
}

TEST_F(TweenKindsTest, FadeFlipStartsFromTheOppositeExtreme) {
    SceneObject& label = world->CreateObject("label");
    auto& text = label.AddComponent<Platform::Text>();
    SceneObject& panel = world->CreateObject("panel");
    auto& group = panel.AddComponent<Platform::ElementGroup>();
    // The flip goes by the alpha of the last step: 1 starts from 0, while 0 and 0.5 start from 1.
    // The extra first step to 0.3 shows that the first step does not decide, since 0.3 would not
    // lead to a start at 0.
    const struct {
        const char* what;
        SceneObject* object;
        TargetType type;
        bool flip;
        float lastAlpha;
        float atPlay;  // applied by Play itself, before any update
    } cases[] = {
        {"towards opaque", &card, TargetType::Image, true, 1.0f, 0.0f},
        {"towards transparent", &card, TargetType::Image, true, 0.0f, 1.0f},
        {"towards half", &label, TargetType::Text, true, 0.5f, 1.0f},
        {"group towards opaque", &panel, TargetType::ElementGroup, true, 1.0f, 0.0f},
        {"no flip", &card, TargetType::Image, false, 1.0f, 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto alpha = [&]() -> float {
            if (c.type == TargetType::Text) return text.color.a;
            if (c.type == TargetType::ElementGroup) return group.alpha;
            return image.color.a;
        };
        CTweenFade fade(c.type, *c.object,
                        {FadeData(0.3f, 0.1f, Easing::Linear, 0.0f), FadeData(c.lastAlpha, 0.2f, Easing::Linear, 0.0f)},
                        c.flip);
        // Set after construction: Play with a flip must replace this 0.7, and Play without one
        // must keep it as the start.
        image.color.a = text.color.a = group.alpha = 0.7f;
        fade.Play();
        // Read before any update, because the flip has to be visible as soon as Play returns.
        EXPECT_FLOAT_EQ(alpha(), c.atPlay);
        const auto alphas = RunToEnd(fade, alpha);
        EXPECT_FLOAT_EQ(alphas.front(), c.atPlay);
        EXPECT_FLOAT_EQ(alphas.back(), c.lastAlpha);
    }
}

TEST_F(TweenKindsTest, FadeFromSevenTenthsWithFlipJumpsToZeroAndRisesToOne) {
    image.color.a = 0.7f;
    CTweenFade fade(card, 1.0f, 0.5f, TargetType::Image, true);
    // The start has to be the flipped value; taken before the flip, the fade would run from 0.7
    // while the image was already set to 0.
    fade.Play();
    EXPECT_EQ(image.color.a, 0.0f);
    const auto alphas = RunToEnd(fade, [&] { return image.color.a; });
    for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_GE(alphas[i], alphas[i - 1]);
    EXPECT_EQ(alphas.back(), 1.0f);
}

TEST_F(TweenKindsTest, FadeInitReplacesStepsLoopsAndFlip) {
    // The constructor reports the empty list, but the object stays usable and can be given steps
    // by Init.
    CTweenFade fade("blink", TargetType::Image, card, std::vector<FadeData>{}, false);
    ASSERT_EQ(Errors().size(), 1u);
    // The last step ends at 0, so the flip starts at 1, and the yoyo loop makes the alpha go from
    // 1 to 0 and back to 1.
    fade.Init({FadeData(0.0f, 0.1f, Easing::Linear, 0.0f)}, LoopData(1, Loop::Yoyo), true);
    image.color.a = 0.4f;
    fade.Play();
    EXPECT_TRUE(fade.IsPlaying()) << "steps given later make the fade playable";
    EXPECT_EQ(image.color.a, 1.0f) << "flipped: a fade out starts opaque";
    const auto alphas = RunToEnd(fade, [&] { return image.color.a; });
    EXPECT_NE(std::find(alphas.begin(), alphas.end(), 0.0f), alphas.end());
    EXPECT_EQ(alphas.back(), 1.0f) << "the yoyo comes back";
    // Still the one report from the constructor; neither Init nor Play adds another.
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(TweenKindsTest, NumberCountsInWholeNumbersWhateverTheTextShows) {
    SceneObject& coins = world->CreateObject("coins");
    auto& text = coins.AddComponent<Platform::Text>();
    text.text = "999";
    // The count starts from the 0 given here, not from the 999 in the text: this kind brings its
    // own start value.
    CTweenNumber count("count", TargetType::Text, coins, NumberData(0, 250, Easing::OutQuad, TimeData(1.0f)));
    count.Play();
    // 1 s is not a multiple of 0.07 s, so the updates step past the end instead of hitting it, and
    // the text must still finish on exactly 250.
    const auto shown = RunToEnd(
        count, [&] { return text.text; }, 0.07f);
    EXPECT_EQ(shown.front(), "0");
    EXPECT_EQ(shown.back(), "250");
    int previous = -1;
    for (const std::string& s : shown) {
        // Rejects minus signs and decimal points, and ends the test before std::stoi, which throws
        // on text that does not start with a number.
        ASSERT_EQ(s.find_first_not_of("0123456789"), std::string::npos) << s;
        EXPECT_GE(std::stoi(s), previous);
        previous = std::stoi(s);
    }
    EXPECT_GT(shown.size(), 5u) << "it counts, not jumps";
}

// A kind has nothing to drive for one of two reasons: its target type has no adapter for it, or it
// has no steps. In both cases the constructor reports it, Play changes nothing and the first
// update ends the tween, so code that waits for the callback still gets it.
TEST_F(TweenKindsTest, AKindWithNothingToDriveIsReportedOnceAndEndsAtItsFirstUpdate) {
    SceneObject& panel = world->CreateObject("panel");
    using Make = std::function<std::unique_ptr<ITween>(OnCompleteCallback)>;
    const struct {
        const char* what;
        // The callback is an argument because the counter it raises is created anew inside the
        // loop.
        Make make;
        std::string error;
    } cases[] = {
        {"move on a group",
         [&](OnCompleteCallback cb) {
             return WithCallback(std::make_unique<CTweenMove>("slide_in", panel, Vector2(1, 1), 0.1f, Easing::Linear,
                                                              TargetType::ElementGroup),
                                 cb);
         },
         "tween 'slide_in': a move tween cannot drive the ElementGroup target of 'panel'; it will not play"},
        {"number on an image",
         [&](OnCompleteCallback cb) {
             return WithCallback(std::make_unique<CTweenNumber>("count", TargetType::Image, card,
                                                                NumberData(0, 5, Easing::Linear, TimeData(0.1f))),
                                 cb);
         },
         "tween 'count': a number tween cannot drive the Image target of 'card'; it will not play"},
        {"colour on a bare rectangle",
         [&](OnCompleteCallback cb) {
             // The card does carry an image, but the target type passed in decides, and a bare
             // rectangle has no colour.
             return WithCallback(std::make_unique<CTweenColor>(card, Color(1, 0, 0, 1), 0.1f, 0.0f, Easing::Linear,
                                                               TargetType::ElementRect),
                                 cb);
         },
         "tween 'card': a colour tween cannot drive the ElementRect target of 'card'; it will not play"},
        {"move without steps",
         [&](OnCompleteCallback cb) {
             return WithCallback(
                 std::make_unique<CTweenMove>("empty_move", TargetType::Image, card, std::vector<MoveData>{}), cb);
         },
         "tween 'empty_move': a move tween without steps will not play"},
        {"rotation without steps",
         [&](OnCompleteCallback cb) {
             return WithCallback(
                 std::make_unique<CTweenRotation>("empty_turn", TargetType::Image, card, std::vector<RotationData>{}),
                 cb);
         },
         "tween 'empty_turn': a rotation tween without steps will not play"},
        {"scale without steps",
         [&](OnCompleteCallback cb) {
             return WithCallback(
                 std::make_unique<CTweenScale>("empty_scale", TargetType::Image, card, std::vector<ScaleData>{}), cb);
         },
         "tween 'empty_scale': a scale tween without steps will not play"},
        {"fade without steps, with flip",
         [&](OnCompleteCallback cb) {
             // Without an id the report names the object, card. The flip has no last step to go
             // by, so it must leave the alpha alone.
             return WithCallback(std::make_unique<CTweenFade>(TargetType::Image, card, std::vector<FadeData>{}, true),
                                 cb);
         },
         "tween 'card': a fade tween without steps will not play"},
        {"colour without steps",
         [&](OnCompleteCallback cb) {
             return WithCallback(
                 std::make_unique<CTweenColor>("empty_tint", TargetType::Image, card, std::vector<ColorData>{}), cb);
         },
         "tween 'empty_tint': a colour tween without steps will not play"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole error list is compared below, so the report of the case before has to be
        // removed first.
        sink.Clear();
        card.Rect().anchoredPosition = {0, 0};
        image.color = Color::White();
        int fired = 0;
        auto tween = c.make([&fired] { ++fired; });
        // Checked before Play, since the report belongs to construction.
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
        tween->Play();
        EXPECT_FALSE(tween->IsPlaying());
        EXPECT_EQ(card.Rect().anchoredPosition, Vector2(0, 0));
        EXPECT_EQ(image.color, Color::White()) << "nothing is applied, not even a flip";
        EXPECT_FALSE(tween->UpdateTween(0.1f)) << "it counts as ended";
        EXPECT_EQ(fired, 1) << "its callbacks fire on the first update";
        // This update reports the end again but has no callback left to fire.
        EXPECT_FALSE(tween->UpdateTween(0.1f));
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(Errors().size(), 1u) << "reported at construction only";
    }
}

}  // namespace
