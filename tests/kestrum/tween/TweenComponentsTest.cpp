// The tween components set up in the scene: inert until Setup, rebuilt by every Setup, copied
// with their object, and the sprite animation that is its own adapter.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kestrum/tween/components/TweenColor.h"
#include "kestrum/tween/components/TweenFade.h"
#include "kestrum/tween/components/TweenMove.h"
#include "kestrum/tween/components/TweenNumber.h"
#include "kestrum/tween/components/TweenRotation.h"
#include "kestrum/tween/components/TweenScale.h"
#include "kestrum/tween/components/TweenSpriteAnim.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

namespace {

using namespace Kestrum::Tween;
using Kestrum::TimeData;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vector2;

// Makes a new TimeData on each call, so no two tweens in these tests share their timing by
// accident.
std::shared_ptr<TimeData> Seconds(float duration) { return std::make_shared<TimeData>(duration, 0.0f); }

// Updates until the tween ends (at most limit times); how many updates that took.
int RunToEnd(ITween& tween, float dt = 0.05f, int limit = 400) {
    // Counts from 1 because the update that returns false is counted too; a tween that is not
    // running gives 1. A result equal to limit can also mean that the tween never ended.
    for (int i = 1; i <= limit; ++i)
        if (!tween.UpdateTween(dt)) return i;
    return limit;
}

class TweenComponentsTest : public TestSupport::WorldFixture {
protected:
    // The order of these members matters: image and text are references into components of card,
    // so card has to be created first.
    SceneObject& card = world->CreateObject("card");
    Platform::Image& image = card.AddComponent<Platform::Image>();
    Platform::Text& text = card.AddComponent<Platform::Text>();
};

// Calls each part of the interface before Setup, as a scene may do with a component it has not set
// up yet. None of the calls may crash, report that it plays, or change the object.
TEST_F(TweenComponentsTest, EveryComponentIsInertUntilSetup) {
    std::vector<ITween*> tweens = {&card.AddComponent<TweenMove>(),      &card.AddComponent<TweenRotation>(),
                                   &card.AddComponent<TweenScale>(),     &card.AddComponent<TweenFade>(),
                                   &card.AddComponent<TweenColor>(),     &card.AddComponent<TweenNumber>(),
                                   &card.AddComponent<TweenSpriteAnim>()};
    for (ITween* tween : tweens) {
        tween->Play();
        EXPECT_FALSE(tween->IsPlaying());
        // False means "ended", so whoever drives the tween would drop it at once.
        EXPECT_FALSE(tween->UpdateTween(0.1f));
        tween->FastForward();
        tween->Stop();
        EXPECT_TRUE(tween->TweenId().empty());
    }
    EXPECT_EQ(card.Rect().anchoredPosition, Vector2(0, 0));
    EXPECT_EQ(image.color, Color::White());
}

TEST_F(TweenComponentsTest, SetupBuildsTheConfiguredKind) {
    // The rows share one card and their components stay on it, so order counts: the text fade
    // checks that the image's alpha is still 1, which would fail after the colour row has set it
    // to 0.5. One step of 0.2 s takes 6 updates of 0.05 s; the other counts build on that.
    const struct {
        const char* what;
        std::function<ITween&()> add;
        std::function<bool()> reachedEnd;
        int updates;  // until it ends, at 0.05 s each
    } cases[] = {
        {"move",
         [&]() -> ITween& {
             auto& c = card.AddComponent<TweenMove>();
             c.m_tweenData.m_id = "tw_show";
             c.m_type = TargetType::ElementRect;
             // The second step is relative to where the first ends: (40, 0) plus (0, 5) gives (40,
             // 5). Two steps of 6 updates make 12.
             c.m_moveData = {MoveData(Vector2(40, 0), 0.2f, TweenType::To, Easing::Linear, 0.0f),
                             MoveData(Vector2(0, 5), 0.2f, TweenType::By, Easing::Linear, 0.0f)};
             return c;
         },
         [&] { return card.Rect().anchoredPosition == Vector2(40, 5); }, 12},
        {"rotation, played twice",
         [&]() -> ITween& {
             auto& c = card.AddComponent<TweenRotation>();
             c.m_tweenData.m_id = "tw_show";
             c.m_rotationData = {RotationData(90, 0.2f, Easing::Linear, 0.0f)};
             // One repeat after the first pass, so 12 updates. Restart begins again from the
             // starting angle, which is why the end is 90 and not 180.
             c.m_loopData = LoopData(1, Loop::Restart);
             return c;
         },
         [&] { return card.Rect().localRotation == 90.0f; }, 12},
        {"scale",
         [&]() -> ITween& {
             auto& c = card.AddComponent<TweenScale>();
             c.m_tweenData.m_id = "tw_show";
             // The last argument of 0.1 is a delay, which adds two updates to the usual 6.
             c.m_scaleData = {ScaleData(Vector2(2, 3), 0.2f, Easing::OutQuad, 0.1f)};
             return c;
         },
         [&] { return card.Rect().localScale.x == 2.0f && card.Rect().localScale.y == 3.0f; }, 8},
        {"fade of the text",
         [&]() -> ITween& {
             auto& c = card.AddComponent<TweenFade>();
             c.m_tweenData.m_id = "tw_show";
             // Picks the text although the card also has an image; the end check looks at both, so
             // a fade on the wrong one fails.
             c.m_type = TargetType::Text;
             c.m_fadeData = {FadeData(0.25f, 0.2f, Easing::Linear, 0.0f)};
             return c;
         },
         [&] { return text.color.a == 0.25f && image.color.a == 1.0f; }, 6},
        {"colour",
         [&]() -> ITween& {
             auto& c = card.AddComponent<TweenColor>();
             c.m_tweenData.m_id = "tw_show";
             c.m_colorData = {ColorData(Color(0, 1, 0, 0.5f), TweenData(Easing::Linear, Seconds(0.2f)))};
             return c;
         },
         [&] { return image.color == Color(0, 1, 0, 0.5f); }, 6},
        {"number",
         [&]() -> ITween& {
             auto& c = card.AddComponent<TweenNumber>();
             c.m_tweenData.m_id = "tw_show";
             c.m_type = TargetType::Text;
             // Runs from 10 to 20, and the text must end as "20", without decimals.
             c.m_numData = NumberData(10, 20, Easing::Linear, Seconds(0.2f));
             return c;
         },
         [&] { return text.text == "20"; }, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ITween& tween = c.add();
        // The id comes from the configuration, so it can be read before Setup.
        EXPECT_EQ(tween.TweenId(), "tw_show");
        tween.Setup();
        tween.Play();
        EXPECT_TRUE(tween.IsPlaying());
        EXPECT_EQ(RunToEnd(tween), c.updates);
        EXPECT_TRUE(c.reachedEnd());
        EXPECT_FALSE(tween.IsPlaying());
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TweenComponentsTest, AFadeWithAnotherTargetFadesThatObject) {
    SceneObject& other = world->CreateObject("other");
    auto& otherImage = other.AddComponent<Platform::Image>();
    auto& fade = card.AddComponent<TweenFade>();
    // Both objects have an image, so the tween has a wrong one to choose: it must follow the
    // configured target and leave its own object's alpha at 1.
    fade.m_tweenData = {"tw_hide", &other};
    fade.m_fadeData = {FadeData(0.0f, 0.2f, Easing::Linear, 0.0f)};
    fade.Setup();
    fade.Play();
    RunToEnd(fade);
    EXPECT_EQ(otherImage.color.a, 0.0f);
    EXPECT_EQ(image.color.a, 1.0f);
}

TEST_F(TweenComponentsTest, EverySetupReplacesTheInnerTween) {
    auto& fade = card.AddComponent<TweenFade>();
    fade.m_fadeData = {FadeData(0.0f, 0.2f, Easing::Linear, 0.0f)};
    fade.Setup();
    fade.Play();
    // Two updates, because the first is spent on the step's zero delay. The tween is then under
    // way when Setup is called again.
    fade.UpdateTween(0.05f);
    fade.UpdateTween(0.05f);
    ASSERT_TRUE(fade.IsPlaying());

    fade.m_fadeData = {FadeData(0.5f, 0.2f, Easing::Linear, 0.0f)};
    fade.m_shouldFlipOnStart = true;
    fade.Setup();
    EXPECT_FALSE(fade.IsPlaying()) << "the running tween is forgotten";
    // The alpha the abandoned fade had reached. Setup and the update after it must leave it there,
    // neither going on with the old fade nor starting the new one.
    const float where = image.color.a;
    EXPECT_FALSE(fade.UpdateTween(0.05f));
    EXPECT_EQ(image.color.a, where);

    fade.Play();
    // Checked before any update, so the jump to 1 must happen in Play itself. The fade then runs
    // from there to 0.5.
    EXPECT_EQ(image.color.a, 1.0f) << "the new configuration flips";
    RunToEnd(fade);
    EXPECT_EQ(image.color.a, 0.5f);
}

// The panel carries one tween that points inside its own subtree and one that points outside it,
// since copying has to treat the two differently.
TEST_F(TweenComponentsTest, ACopyTakesTheConfigurationOnlyAndPointsIntoItsOwnSubtree) {
    SceneObject& panel = world->CreateObject("panel");
    SceneObject& icon = world->CreateObject("icon", &panel);
    icon.AddComponent<Platform::Image>();
    auto& inside = panel.AddComponent<TweenFade>();
    inside.m_tweenData = {"tw_show", &icon};
    inside.m_fadeData = {FadeData(0.0f, 0.2f, Easing::Linear, 0.0f)};
    inside.m_shouldFlipOnStart = true;
    auto& outside = panel.AddComponent<TweenMove>();
    outside.m_tweenData = {"tw_move", &card};
    outside.m_moveData = {MoveData(Vector2(1, 1), 0.2f, TweenType::To, Easing::Linear, 0.0f)};
    inside.Setup();
    // Starts the original before it is copied, so there is a running state that the copy could
    // wrongly take over.
    inside.Play();

    SceneObject& copy = world->Instantiate(panel);
    auto* copiedFade = copy.GetComponent<TweenFade>();
    auto* copiedMove = copy.GetComponent<TweenMove>();
    ASSERT_NE(copiedFade, nullptr);
    ASSERT_NE(copiedMove, nullptr);
    EXPECT_EQ(copiedFade->m_tweenData.m_otherTarget, copy.Find("icon")) << "remapped into the copy";
    EXPECT_EQ(copiedMove->m_tweenData.m_otherTarget, &card) << "outside the copied subtree: kept";
    EXPECT_EQ(copiedFade->TweenId(), "tw_show");
    EXPECT_TRUE(copiedFade->m_shouldFlipOnStart);
    EXPECT_FALSE(copiedFade->IsPlaying()) << "the running tween stays with the original";
    // With no inner tween the copy is as inert as a new component and needs its own Setup, called
    // further down.
    EXPECT_EQ(copiedFade->InnerTween(), nullptr);

    // The copy's timing is its own.
    inside.m_fadeData[0].m_tweenData.m_timeData->m_duration = Kestrum::RangeData(5.0f);
    // The timing is held through a pointer, so copying the steps member by member would leave both
    // components with one TimeData, and the 5 seconds just set would show up here.
    EXPECT_EQ(copiedFade->m_fadeData[0].m_tweenData.m_timeData->m_duration.m_max, 0.2f);

    copiedFade->Setup();
    copiedFade->Play();
    RunToEnd(*copiedFade);
    EXPECT_EQ(copy.Find("icon")->GetComponent<Platform::Image>()->color.a, 0.0f);
    // The original was started but never updated. A copy still pointing at the old icon would have
    // faded it to 0.
    EXPECT_EQ(icon.GetComponent<Platform::Image>()->color.a, 1.0f) << "the original's target is untouched";
}

class TweenSpriteAnimTest : public TweenComponentsTest {
protected:
    TweenSpriteAnim& anim = card.AddComponent<TweenSpriteAnim>();
    // The sizes matter to the maximum size test: one wide sprite, one tall one and one small
    // square.
    std::vector<Platform::SpriteHandle> sprites = {std::make_shared<Platform::Sprite>("a", 200, 100),
                                                   std::make_shared<Platform::Sprite>("b", 40, 80),
                                                   std::make_shared<Platform::Sprite>("c", 10, 10)};

    // Gives each clip 0.1 s and the sprite of the same index, so at most three offsets can be
    // passed. Setup has to follow, as the tests call it after changing the clips.
    void Clips(const std::vector<float>& offsetsY, float maxSize = 0.0f) {
        // Lets a test set the clips again for another case without adding to the old ones.
        anim.m_clips.clear();
        for (std::size_t i = 0; i < offsetsY.size(); ++i)
            anim.m_clips.push_back({sprites[i], 0.1f, maxSize, Vector2(0, offsetsY[i])});
    }
    // Per update: the sprite shown and the image's height above where it started.
    std::vector<std::pair<std::string, float>> Play(float dt = 0.03f) {
        std::vector<std::pair<std::string, float>> seen;
        anim.Setup();
        anim.Play();
        for (int i = 0; i < 100; ++i) {
            const bool running = anim.UpdateTween(dt);
            // Recorded before the check for the end, so the last entry is the state the animation
            // leaves behind. An image without a sprite is recorded as an empty name.
            seen.emplace_back(image.sprite ? image.sprite->name : "", card.Rect().anchoredPosition.y);
            if (!running) break;
        }
        return seen;
    }
};

TEST_F(TweenSpriteAnimTest, ThreeClipsOfFiveMoveTheImageByFifteen) {
    Clips({5, 5, 5});
    const auto seen = Play();
    // Each clip: one update for its (zero) delay, then 0.03, 0.06, 0.09, and 0.12 ends it.
    const std::vector<std::pair<std::string, float>> expected = {
        {"a", 0},  {"a", 0},  {"a", 0},  {"a", 0},  {"b", 5},  // the second clip takes over
        {"b", 5},  {"b", 5},  {"b", 5},  {"b", 5},  {"c", 10},
        {"c", 10}, {"c", 10}, {"c", 10}, {"c", 10}, {"c", 15},  // the end adds the last offset once more
    };
    // Exact comparison of floats works here because the heights are small whole numbers.
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(anim.IsPlaying());
}

// With offsets 1, 10 and 100 the total shows which ones were added. One pass gives 10 + 100 as the
// second and third clips take over, and 100 again at the end: 210. The first clip's 1 appears only
// when a second pass begins, which gives 321.
TEST_F(TweenSpriteAnimTest, TheOffsetAddedIsThatOfTheClipTakingOver) {
    const struct {
        const char* what;
        LoopData loop;
        float total;
    } cases[] = {
        {"once", LoopData(0), 10 + 100 + 100},
        {"restart: the first clip's offset when the second pass begins", LoopData(1, Loop::Restart),
         10 + 100 + 1 + 10 + 100 + 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The animation adds to the position and never moves the image back, so each case has to
        // start from 0 by hand.
        card.Rect().anchoredPosition = {0, 0};
        Clips({1, 10, 100});
        anim.m_loopData = c.loop;
        EXPECT_EQ(Play().back().second, c.total);
    }
}

TEST_F(TweenSpriteAnimTest, AClipWithAMaximumSizeFitsItsSprite) {
    Clips({0, 0, 0}, 50.0f);
    anim.Setup();
    anim.Play();
    anim.UpdateTween(0.03f);
    // The longer side is brought to 50 and the other keeps the proportion: 200 by 100 is scaled by
    // 0.25, to 50 by 25.
    EXPECT_EQ(card.Rect().sizeDelta, Vector2(50, 25));
    // The fifth update is the one in which the second clip takes over. Its sprite is 40 by 80, so
    // the height is now the side that counts: 50 / 80 gives 25 by 50.
    for (int i = 0; i < 4; ++i) anim.UpdateTween(0.03f);
    EXPECT_EQ(card.Rect().sizeDelta, Vector2(25, 50));
}

TEST_F(TweenSpriteAnimTest, AnimatesAnotherObjectAndReplaysFromTheStart) {
    SceneObject& other = world->CreateObject("other");
    auto& otherImage = other.AddComponent<Platform::Image>();
    Clips({0, 7, 0});
    anim.m_tweenData = {"sparkle", &other};
    anim.Setup();
    // The image is looked up on the configured target; the card has one as well and must stay
    // without a sprite.
    EXPECT_EQ(anim.AnimatedImage(), &otherImage);
    anim.Play();
    // Each clip lasts five updates, so the seventh falls inside the second one, whose offset of 7
    // has been added by then.
    for (int i = 0; i < 7; ++i) anim.UpdateTween(0.03f);
    EXPECT_EQ(otherImage.sprite, sprites[1]);
    EXPECT_EQ(image.sprite, nullptr);
    anim.Replay();
    anim.UpdateTween(0.03f);
    EXPECT_EQ(otherImage.sprite, sprites[0]);
    EXPECT_EQ(other.Rect().anchoredPosition, Vector2(0, 7)) << "a replay moves nothing back";
    anim.FastForward();
    // Jumps to the end from the first clip, so the last sprite must be shown without the second
    // being played.
    EXPECT_EQ(otherImage.sprite, sprites[2]);
    EXPECT_FALSE(anim.IsPlaying());
}

TEST_F(TweenSpriteAnimTest, WithoutClipsItIsReportedAndEndsAtOnce) {
    anim.m_tweenData.m_id = "sparkle";
    // No clips have been added. Setup and Play together must report this once, with the tween's id
    // so that it can be found in the scene.
    anim.Setup();
    anim.Play();
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"tween 'sparkle': a sprite animation tween without steps will not play"});
    EXPECT_FALSE(anim.IsPlaying());
    // Still returns false, so an empty animation cannot keep a caller waiting for it to end.
    EXPECT_FALSE(anim.UpdateTween(0.1f));
}

}  // namespace
