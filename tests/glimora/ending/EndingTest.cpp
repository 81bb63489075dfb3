// The level-complete view as the scene setup builds it, driven the way the game controller drives
// it: its ring, its timeline for first completions and replays, its "next" control, and the
// bonus and ads views beside it under the screen manager.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "glimora/word/core/ending/GWEndingStar.h"
#include "glimora/word/setup/EndingSetup.h"
#include "kestrum/audio/AudioSystemTemplate.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/generics/CMessenger.h"
#include "kestrum/tween/core/CTweenNumber.h"
#include "kestrum/ui/views/CViewManager.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/audio/SimulatedAudioDevice.h"
#include "platform/audio/WavFile.h"
#include "platform/files/Files.h"
#include "platform/host/sdl/SdlRenderer.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementGroup.h"
#include "support/WorldFixture.h"

namespace {

using namespace Glimora::Word;
namespace WA = Kestrum::Word::Assembling;
using Platform::SceneObject;
using Platform::Vector2;

// The world and the ending are both advanced by this step, so times in the tests are met to the
// nearest sixtieth of a second.
constexpr float kFrame = 1.0f / 60.0f;

// Counts the requests that the views' controls make and refuses everything else, so a test can
// tell that a tap got through, and how often.
class RecordingController : public WA::IGameCoreController {
public:
    bool IsPlayable() const override { return false; }
    bool AssembleWord(const std::string&) override { return false; }
    bool UseHint(bool) override { return false; }
    void SetNextLevel() override { ++nextLevels; }
    void ClaimBonus() override { ++bonusClaims; }

    int nextLevels = 0;
    int bonusClaims = 0;
};

// Asks for the engine at each call and keeps none, so it can be a plain member of the fixture that
// exists before any scene is loaded.
class EngineOnlyStarter : public Kestrum::Core::ISceneStarter {
public:
    Kestrum::Core::KesEngine* Engine() const override { return Kestrum::Core::KesEngine::Instance(); }
    const std::vector<Kestrum::Core::ISceneController*>& Controllers() const override { return m_none; }

private:
    std::vector<Kestrum::Core::ISceneController*> m_none;
};

// The sprite registry with the praise banners that the store has.
Platform::ObjectTemplate BannerRegistry(const Platform::SpriteStore& sprites) {
    auto object = std::make_shared<SceneObject>("GWSpriteManager");
    WordSpriteData banners;
    banners.m_group = WA::Constants::BannerSpriteGroupId;
    // Only banners that the store knows are registered. An id without a picture is simply absent,
    // and the ending then shows its banner without a sprite.
    for (const WA::IdentityData& banner : WA::Constants::BannerData)
        if (auto sprite = sprites.Find(WA::Constants::BannerSpriteGroupId, banner.Id))
            banners.m_data.emplace_back(banner.Id, sprite);
    object->AddComponent<GWSpriteManager>().m_sprites = {banners};
    return object;
}

// A game scene with the engine (sprite registry, audio on a simulated device) and the three views
// on a canvas at one pixel per unit, and a small stand-in for the game controller.
class EndingTest : public TestSupport::WorldFixture {
protected:
    TestSupport::TempDirectory assets;
    Platform::SimulatedAudioDevice device;
    Platform::SpriteStore sprites;
    Kestrum::Generic::CMessenger messenger{log};
    RecordingController controller;
    EngineOnlyStarter starter;
    // Bound to the world at construction, so the base class must have made the world by then.
    Platform::InputSystem input{*world};
    SceneObject* canvas = nullptr;
    // The three views are filled in while the scene is built and are null until LoadScene has run.
    std::unique_ptr<EndingView> ending;
    std::unique_ptr<BonusView> bonus;
    std::unique_ptr<AdsView> ads;
    SceneObject* bubble = nullptr;

    void SetUp() override {
        // One small picture for every banner: the logic does not depend on the art.
        const int texture = sprites.AddImage({2, 2, std::vector<std::uint8_t>(16, 255)});
        // Every banner id gets an entry of its own, all of them drawn from the same 2 x 2 picture.
        for (const WA::IdentityData& banner : WA::Constants::BannerData)
            sprites.AddSprite(WA::Constants::BannerSpriteGroupId, banner.Id, texture);
        LoadScene(sprites, {1080, 1920});
    }
    // The views refer to parts of the scene, so they are dropped before the world. The world in
    // turn goes before the members that its scene uses, such as the audio device and the sprite
    // store.
    void TearDown() override {
        ending.reset();
        bonus.reset();
        ads.reset();
        world.reset();
    }

    // The store is captured by reference in the scene builder, so it must live as long as the
    // scene can be loaded.
    void LoadScene(const Platform::SpriteStore& art, Vector2 screen) {
        // 0.1 s of silence at 44100 Hz; its file name is what the device later counts as "button".
        const std::vector<std::int16_t> click(4410, 0);
        ASSERT_TRUE(Platform::Files::WriteBytes(assets.path / "audio/sfx/button.wav",
                                                Platform::EncodeWavPcm16(click, 44100, 1)));
        resources.AddRoot(assets.path);
        world->SetAudioDevice(device);
        // The screen size and the audio device are set before the scene is built, so that the
        // views start out with both in place.
        world->SetScreenSize(screen);
        const std::vector<Platform::ObjectTemplate> systems{BannerRegistry(art),
                                                            Kestrum::Audio::BuildAudioSystem({})};
        world->RegisterScene("Game", [this, systems, &art](Platform::World& w) {
            w.CreateObject("KesEngine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;
            canvas = &w.CreateObject("Canvas");
            canvas->AddComponent<Platform::Canvas>();
            ending = std::make_unique<EndingView>(BuildEndingView(*canvas, art));
            bonus = std::make_unique<BonusView>(BuildBonusView(*canvas, art));
            // The word bubble the thanks makes way for, hidden as between swipes.
            bubble = &canvas->CreateChild("WordBubble");
            bubble->Rect().anchoredPosition = {0.0f, -170.0f};
            bubble->SetActive(false);
            // Built last because it takes the bubble, which has to exist by then.
            ads = std::make_unique<AdsView>(BuildAdsView(*canvas, art, *bubble));
        });
        world->LoadScene("Game");
        world->ProcessPendingLoad();
    }

    // By default an ordinary puzzle, whose ending shows the ring of stars. Either flag takes the
    // ring away.
    static WA::InitGameData Puzzle(bool isLastStage = false, bool isMiniGame = false) {
        WA::InitGameData data;
        data.StageData = WA::StaticStageData(WA::IdentityData("new_york", "New York"), isMiniGame);
        data.LevelData = WA::IdentityData("times_square", "Times Square");
        data.IsLastStage = isLastStage;
        return data;
    }
    // What the game controller does when the scene starts, then at the puzzle's start.
    void StartPuzzle(const WA::InitGameData& data) {
        // Two passes: every object is initialised, given its controller and registered for
        // messages before the first one is told that the puzzle starts.
        for (WA::IGameObject* object : canvas->GetComponentsInChildren<WA::IGameObject>(true)) {
            object->InitObject(starter);
            // Not every game object talks to the controller or listens to messages, so each is
            // asked for the interface and skipped if it has none.
            if (auto* c = dynamic_cast<WA::IGameControllerObject*>(object)) c->SetCoreController(&controller);
            if (auto* o = dynamic_cast<Kestrum::Generic::IObserver<>*>(object)) messenger.AddObserver(o);
        }
        for (WA::IGameObject* object : canvas->GetComponentsInChildren<WA::IGameObject>(true)) object->OnStartGame(data);
    }
    GWEnding& Ending() const { return ending->ending; }
    // Frames of the level-complete view: the world's, then the controller's update of the ending.
    void Advance(float seconds) { AdvanceTo(clock + seconds); }
    // Until the clock, which counts from the ending message, reaches time.
    void AdvanceTo(float time) {
        // Half a frame of tolerance stops the clock at the frame nearest to the time asked for, in
        // spite of rounding: 0.27 s becomes 16 frames, or 0.267 s. A time that has already passed
        // runs nothing.
        while (clock + kFrame / 2.0f < time) {
            world->Tick(kFrame);
            // The ending's timeline does not move with the world's tick; it needs this call, which
            // the game controller makes in the game.
            Ending().UpdateObject(kFrame);
            clock += kFrame;
        }
    }
    void SendEnding(WA::EndingStarData star, WA::RangeData coins, const char* bannerId) {
        messenger.BroadcastMessage(WA::EndingEv(star, coins, WA::IdentityData(bannerId, bannerId)));
        // From here on, times count from the message, which is also where the delays of the
        // timeline begin.
        clock = 0.0f;
    }
    float clock = 0.0f;
    std::string CoinText() const { return Ending().m_coinText->GetComponent<Platform::Text>()->text; }
    void Tap(Vector2 at) {
        // Press and release at the same point with no frame in between, which makes a plain tap.
        input.PointerDown(0, at);
        input.PointerUp(0, at);
    }
    // The middle of an object on the screen.
    static Vector2 ScreenCentre(const SceneObject& object) { return object.Rect().WorldPosition(); }
};

// The fill's look: alpha and scale.
struct StarLook {
    float alpha;
    float scale;
};
// The star is scaled evenly, so x stands for both directions.
StarLook Look(const Platform::Image& fill) { return {fill.color.a, fill.Owner().Rect().localScale.x}; }

// Angles compared on the circle.
float AngleGap(float a, float b) {
    // Turns that differ by whole circles count as equal: 324 and -36 are 360 apart, which leaves
    // 0. The gap is also taken the short way round: 350 and 10 differ by 340, so the result is 20.
    const float gap = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(gap, 360.0f - gap);
}

struct EndingCase {
    const char* name;
    // The place of the finished puzzle counted from zero, and the number of puzzles: 2 and 10 show
    // as "3/10".
    int cur, max;
    bool isReplay, isLastStage, isMiniGame;
    WA::RangeData coins;
    const char* progress;
    int earnedBefore;  // places shown full at once
    // A replay, a place beyond the tenth and an ending without a ring have no new star.
    int animated;      // the place that spins in, or -1
    float coinsDelay;  // when the count-up starts
};

class EndingTimelineTest : public EndingTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingTimelineTest, ShowsTheLevelsProgressAndRunsItsTimeline) {
    const EndingCase& c = GetParam();
    StartPuzzle(Puzzle(c.isLastStage, c.isMiniGame));
    // The last stage and the mini game leave the ring out altogether, so there are no fills and
    // the loop over the stars below does nothing.
    const bool ring = !c.isLastStage && !c.isMiniGame;
    // Ten places whatever the number of puzzles: a level of 14 still gets ten.
    ASSERT_EQ(Ending().StarFills().size(), ring ? 10u : 0u);
    EXPECT_EQ(Ending().m_centerPivotStar->ChildCount(), ring ? 10u : 0u);
    ASSERT_NE(Ending().m_ringBackdrop, nullptr);
    EXPECT_EQ(Ending().m_ringBackdrop->ActiveSelf(), ring) << "the ring's disc comes and goes with it";

    SendEnding(WA::EndingStarData(c.cur, c.max, c.isReplay), c.coins, "amazing");
    EXPECT_EQ(Ending().m_textStageProgress->text, c.progress);
    EXPECT_EQ(Ending().m_textStageName->text, "Times Square");
    for (int i = 0; i < static_cast<int>(Ending().StarFills().size()); ++i) {
        const StarLook look = Look(*Ending().StarFills()[i]);
        if (i < c.earnedBefore) {
            EXPECT_EQ(look.alpha, 1.0f) << "star " << i;
            EXPECT_EQ(look.scale, 1.0f) << "star " << i;
        } else if (i == c.animated) {
            // The new star is hidden and small at first; its look changes only once its tweens get
            // past their delay.
            EXPECT_EQ(look.alpha, 0.0f) << "the new star starts as the template looks";
            EXPECT_LT(look.scale, 1.0f);
        } else {
            EXPECT_EQ(look.alpha, 0.0f) << "star " << i << " only shows its outline";
        }
    }

    // The count-up: from the old balance to the new, eased over 0.8 s after the stars.
    const Kestrum::Tween::CTweenNumber* count = nullptr;
    // The count-up is picked out by its id. The cast gives null for a tween of another kind, so
    // the check below covers both a missing and a wrong one.
    for (Kestrum::Tween::ITween* tween : Ending().TweenChain()->Tweens())
        if (tween->TweenId() == "has") count = dynamic_cast<const Kestrum::Tween::CTweenNumber*>(tween);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Number().m_from, static_cast<float>(c.coins.From));
    EXPECT_EQ(count->Number().m_to, static_cast<float>(c.coins.To));
    EXPECT_EQ(count->Number().m_easeType, Kestrum::Tween::Easing::OutQuad);
    // With a new star the count starts 0.55 s later, 1.4 s instead of 0.85 s, which is as long as
    // the star takes to grow.
    EXPECT_FLOAT_EQ(count->Number().m_timeData->m_delay.m_min, c.coinsDelay);
    EXPECT_FLOAT_EQ(count->Number().m_timeData->m_duration.m_min, 0.8f);
    EXPECT_EQ(Ending().TweenChain()->Tweens().size(), c.animated >= 0 ? 5u : 2u) << "banner, coins and a new star's three";
    // All run side by side and are timed by their delays, so even the count-up that still waits
    // already reports that it is playing.
    for (Kestrum::Tween::ITween* tween : Ending().TweenChain()->Tweens()) EXPECT_TRUE(tween->IsPlaying());

    // Sixteen frames in, just after the end of the first of the banner's steps of 0.25 s.
    AdvanceTo(0.27f);
    EXPECT_NEAR(Ending().m_imageBanner->Owner().Rect().localScale.x, 1.2f, 0.05f) << "the banner's first pop";
    if (c.animated >= 0) {
        const Platform::Image& star = *Ending().StarFills()[static_cast<std::size_t>(c.animated)];
        EXPECT_EQ(Look(star).alpha, 0.0f) << "not before 0.3 s";
        AdvanceTo(0.4f);
        EXPECT_EQ(Look(star).alpha, 1.0f);
        EXPECT_LT(Look(star).scale, 0.5f) << "it grows over 0.55 s";
        EXPECT_GT(AngleGap(star.Owner().Rect().WorldRotation(), 0.0f), 20.0f) << "and turns";
        // The star starts at 0.3 s and takes 0.55 s, so it is done at 0.85 s; the rest is margin.
        AdvanceTo(0.95f);
        EXPECT_EQ(Look(star).scale, 1.0f);
        EXPECT_LT(AngleGap(star.Owner().Rect().WorldRotation(), 0.0f), 0.5f) << "upright after its turn";
    }
    // Just before the count-up starts, shortly after, and when it is over.
    AdvanceTo(c.coinsDelay - 0.05f);
    EXPECT_EQ(CoinText(), std::to_string(c.coins.From));
    AdvanceTo(c.coinsDelay + 0.2f);
    // A quarter of the way through, the easing has covered 1 - 0.75 * 0.75, or about 0.44 of the
    // gain. That is 4 coins of 10 but less than one of 1, so the replay, which earns a single
    // coin, is left out.
    if (c.coins.To - c.coins.From >= 10) {
        EXPECT_NE(CoinText(), std::to_string(c.coins.From)) << "counting";
    }
    // The count lasts 0.8 s; another 0.1 s covers the frame rounding.
    AdvanceTo(c.coinsDelay + 0.9f);
    EXPECT_EQ(CoinText(), std::to_string(c.coins.To));
    EXPECT_EQ(Ending().m_imageBanner->Owner().Rect().localScale.x, 1.0f);
    EXPECT_FALSE(Ending().TweenChain()->IsPlaying());
    EXPECT_TRUE(Errors().empty());
}

// The numbers follow from the place: at 12 of 14 the ten stars are all full and the thirteenth
// puzzle has no place in the ring, so nothing spins in and the coins start early. A replay at
// place 3 shows four full stars at once, its own included. The mini game still shows "2/3"
// although it has no ring.
INSTANTIATE_TEST_SUITE_P(
    Endings, EndingTimelineTest,
    ::testing::Values(
        EndingCase{"FirstCompletionOfTheThirdOfTen", 2, 10, false, false, false, {40, 50}, "3/10", 2, 2, 1.4f},
        EndingCase{"FirstStarOfALevel", 0, 10, false, false, false, {0, 10}, "1/10", 0, 0, 1.4f},
        EndingCase{"ReplayWithFourOfTenDone", 3, 10, true, false, false, {20, 21}, "4/10", 4, -1, 0.85f},
        EndingCase{"MoreThanTenSubLevels", 12, 14, false, false, false, {5, 15}, "13/14", 10, -1, 0.85f},
        EndingCase{"LastStageShowsNoRingAndNoProgress", 2, 10, false, true, false, {7, 17}, "", 0, -1, 0.85f},
        EndingCase{"MiniGameShowsNoRing", 1, 3, false, false, true, {7, 17}, "2/3", 0, -1, 0.85f}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

TEST_F(EndingTest, TheRingStandsEveryStarUprightAtItsPlaceAroundTheCentre) {
    StartPuzzle(Puzzle());
    const SceneObject& pivot = *Ending().m_centerPivotStar;
    const Vector2 centre = pivot.Rect().WorldPosition();
    std::vector<Vector2> places;
    for (int i = 0; i < 10; ++i) {
        const SceneObject& copy = *pivot.Child(static_cast<std::size_t>(i));
        const auto* star = copy.GetComponent<GWEndingStar>();
        ASSERT_NE(star, nullptr);
        // Ten places share the circle, 36 degrees each, and the minus sign makes them run
        // clockwise.
        EXPECT_LT(AngleGap(copy.Rect().WorldRotation(), -36.0f * i), 0.01f);
        // The star is turned back inside its copy by the same angle: for the second one -36 and
        // +36 cancel out, so it stands upright at its place.
        EXPECT_FLOAT_EQ(star->m_starBlank->Rect().localRotation, 36.0f * i);
        EXPECT_EQ(star->m_starFill, Ending().StarFills()[static_cast<std::size_t>(i)]) << "the copy's own fill";
        EXPECT_LT(AngleGap(star->m_starFill->Owner().Rect().WorldRotation(), 0.0f), 0.01f);
        EXPECT_LT(AngleGap(star->m_starBlank->Rect().WorldRotation(), 0.0f), 0.01f);
        places.push_back(star->m_starFill->Owner().Rect().WorldPosition() - centre);
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(places[i].Length(), places[0].Length(), 0.5f) << "all on one circle";
        // The remainder closes the circle, so the last star is also compared with the first.
        EXPECT_GT((places[i] - places[(i + 1) % 10]).Length(), 100.0f) << "neighbours apart";
    }
    EXPECT_GT(places[0].y, 0.0f) << "the first star at the top";
    EXPECT_GT(places[1].x, 0.0f) << "clockwise: the second star stands right of the first";
    EXPECT_LT(places[9].x, 0.0f);
}

TEST_F(EndingTest, ABannerWithoutAPictureStillPops) {
    StartPuzzle(Puzzle());
    SendEnding(WA::EndingStarData(0, 10, false), {0, 10}, "nosuch");
    EXPECT_EQ(Ending().m_imageBanner->sprite, nullptr);
    // The banner starts at a hundredth of its size, and does so without a picture too.
    EXPECT_FLOAT_EQ(Ending().m_imageBanner->Owner().Rect().localScale.x, 0.01f);
    AdvanceTo(1.2f);  // four steps of 0.25 s, each with its first frame spent waiting
    EXPECT_EQ(Ending().m_imageBanner->Owner().Rect().localScale.x, 1.0f);

    // A second ending on the same view must look its picture up again and not stay with the empty
    // one.
    SendEnding(WA::EndingStarData(0, 10, false), {0, 10}, "wow");
    EXPECT_EQ(Ending().m_imageBanner->sprite, sprites.Find("banner", "wow"));
}

TEST_F(EndingTest, FireworksWaitForTheEndingAndThenKeepGoing) {
    StartPuzzle(Puzzle());
    const auto& fireworks = Ending().FireworksTweens();
    ASSERT_FALSE(fireworks.empty());
    // Half a second of updates before the ending is announced must not set any of them off.
    Advance(0.5f);
    for (const Kestrum::Tween::ITween* tween : fireworks) EXPECT_FALSE(tween->IsPlaying());

    SendEnding(WA::EndingStarData(0, 10, false), {0, 10}, "wow");
    SceneObject& burst = *Ending().m_groupFireworks->Child(0);
    const float before = burst.Rect().localScale.x;
    Advance(0.4f);
    EXPECT_NE(burst.Rect().localScale.x, before) << "driven by the ending's own update";
    // Long after the banner and the coins are done, which shows that the fireworks repeat until
    // the view goes.
    Advance(10.0f);
    for (const Kestrum::Tween::ITween* tween : fireworks) EXPECT_TRUE(tween->IsPlaying());
}

TEST_F(EndingTest, NextGoesOnAtOnceEvenWhileTheCoinsStillCount) {
    StartPuzzle(Puzzle());
    ending->screen.SetVisible(true);
    SendEnding(WA::EndingStarData(2, 10, false), {40, 50}, "wow");
    // The count runs from 1.4 s to 2.2 s, so at 1.6 s the text is between the old and the new
    // balance. The two checks below make sure of it before the tap.
    AdvanceTo(1.6f);
    ASSERT_NE(CoinText(), "40");
    ASSERT_NE(CoinText(), "50");

    const SceneObject* next = ending->screen.Owner().Find("Next");
    ASSERT_NE(next, nullptr);
    Tap(ScreenCentre(*next));
    EXPECT_EQ(controller.nextLevels, 1);
    EXPECT_TRUE(Ending().TweenChain()->IsPlaying()) << "the view does not wait for its tweens";
}

TEST_F(EndingTest, TheViewsSwitchUnderTheScreenManagerAndTheirControlsAct) {
    StartPuzzle(Puzzle());
    Kestrum::UI::CViewManager views(Kestrum::Tween::TweenerType::Simultaneous, false, "onshowscreen", "onhidescreen", log);
    std::vector<Kestrum::UI::IViewComponent*> components{&ending->screen, &bonus->screen, &ads->screen, &ads->close};
    views.SetupViewComponents(starter, components);
    // One second of frames, enough for a change of views to finish. The manager is updated after
    // the world, and the ending's own timeline is not advanced here.
    const auto settle = [&] {
        for (int i = 0; i < 60; ++i) {
            world->Tick(kFrame);
            views.UpdateViewManager(kFrame);
        }
    };
    EXPECT_FALSE(ending->screen.Visible());
    EXPECT_FALSE(bonus->screen.Visible());
    EXPECT_FALSE(ads->screen.Visible());

    // The puzzle is solved, then the stage is finished: the bonus takes the ending's place.
    ASSERT_TRUE(views.SwitchView("ending", true));
    EXPECT_TRUE(views.IsTransitioning()) << "the view fades in";
    settle();
    EXPECT_EQ(ending->screen.Owner().GetComponent<Platform::ElementGroup>()->alpha, 1.0f);
    ASSERT_TRUE(views.SwitchView("bonus", true));
    settle();
    EXPECT_FALSE(ending->screen.Visible());
    ASSERT_TRUE(bonus->screen.Visible());
    // The tap goes through the input system at the control's place on the screen, so it also shows
    // that nothing lies over the control.
    Tap(ScreenCentre(bonus->claim.Owner()));
    EXPECT_EQ(controller.bonusClaims, 1);

    // After a free hint: the thanks, closed by a tap on it.
    ASSERT_TRUE(views.SwitchView("ads", true));
    settle();
    ASSERT_TRUE(ads->screen.Visible());
    Tap(ScreenCentre(ads->close.Owner()));
    settle();
    EXPECT_FALSE(ads->screen.Visible());
    EXPECT_EQ(device.PlaysOf("button"), 1);

    // Left alone, it passes by itself, and it makes way for a word being formed meanwhile.
    ASSERT_TRUE(views.SwitchView("ads", true));
    settle();
    const auto* note = ads->screen.Owner().Find("Note")->GetComponent<Platform::ElementGroup>();
    EXPECT_EQ(note->alpha, 1.0f);
    bubble->SetActive(true);
    // The thanks fades out while the bubble is there but its screen is not closed: once the bubble
    // is gone, the note comes back.
    settle();
    EXPECT_EQ(note->alpha, 0.0f);
    bubble->SetActive(false);
    settle();
    EXPECT_EQ(note->alpha, 1.0f);
    // The fourth second since the thanks was shown. At the end of the third it was still at full
    // strength, so it closes by itself in between.
    settle();
    EXPECT_FALSE(ads->screen.Visible()) << "gone some seconds after it showed";
    EXPECT_TRUE(Errors().empty());
}

// The build's art, drawn by tools/art next to the test binaries.
std::filesystem::path BuiltAssets() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // The directory beside the one of the test binary is tried first, then the one beside the
    // current directory. The manifest has to be there, not just the directory; without it the
    // result is an empty path and the screenshot tests are skipped.
    for (const std::filesystem::path& candidate :
         {exe.parent_path().parent_path() / "assets", std::filesystem::current_path() / ".." / "assets"})
        if (std::filesystem::exists(candidate / "sprites" / "manifest.json")) return candidate;
    return {};
}

class EndingScreenshotTest : public EndingTest {
protected:
    // A store apart from the fixture's small banners, which stays unused here because this SetUp
    // replaces the one that fills it and loads the scene.
    Platform::SpriteStore art;
    // Declared after the store it draws from, so it is destroyed before it.
    std::unique_ptr<Platform::SdlRenderer> renderer;

    // The scene again, drawn from the real art at half a pixel per unit.
    void SetUp() override {
        const std::filesystem::path assetsDir = BuiltAssets();
        // Skipping here leaves out the test body, but TearDown still runs; the views are null
        // then, and resetting them does nothing.
        if (assetsDir.empty()) GTEST_SKIP() << "the build's sprites are not drawn";
        ASSERT_GT(art.LoadManifest(assetsDir, log), 0);
        renderer = Platform::SdlRenderer::Create(Platform::RendererOptions{}, art, log);
        ASSERT_NE(renderer, nullptr);
        // The screen takes the renderer's size, so the canvas is laid out for the picture that
        // will be saved.
        LoadScene(art, renderer->OutputSize());
        // The puzzle's background under the views, as in the game.
        SceneObject& background = canvas->CreateChild("Background");
        // The views are already on the canvas at this point, so the background has to be moved to
        // the front of the list to be drawn beneath them.
        background.SetSiblingIndex(0);
        // Anchors at opposite corners and no extra size stretch it over the whole canvas, whatever
        // the screen.
        background.Rect().anchorMin = {0, 0};
        background.Rect().anchorMax = {1, 1};
        background.Rect().sizeDelta = {0, 0};
        background.AddComponent<Platform::Image>().sprite = art.Find("bg", "new_york");
    }
    void Save(const std::string& name) {
        renderer->DrawFrame(*world);
        ASSERT_TRUE(renderer->SaveScreenshot(dataDir.path / name));
        const std::filesystem::path artifacts = std::filesystem::current_path() / "tests_artifacts";
        std::filesystem::create_directories(artifacts);
        // The copy outlives the temporary directory and replaces the one of an earlier run.
        std::filesystem::copy_file(dataDir.path / name, artifacts / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(EndingScreenshotTest, DrawsTheEndingAtTheEndOfItsTimeline) {
    StartPuzzle(Puzzle());
    ending->background.sprite = art.Find("ending_bg", "new_york");
    ending->screen.SetVisible(true);
    SendEnding(WA::EndingStarData(2, 10, false), {240, 250}, "amazing");
    // Between 0.3 s and 0.85 s, so the new star is caught half grown and still turning.
    AdvanceTo(0.6f);
    Save("ending_star_spinning.png");
    // Later than 2.2 s, when the count-up that starts at 1.4 s is over, so the picture shows the
    // final balance.
    AdvanceTo(2.5f);
    Save("ending.png");
    EXPECT_EQ(CoinText(), "250");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(EndingScreenshotTest, DrawsTheBonusAndTheThanksForAVideo) {
    StartPuzzle(Puzzle());
    bonus->screen.SetVisible(true);
    Advance(0.1f);
    Save("bonus.png");
    // No screen manager runs in this test, so the first view is hidden by hand before the second
    // one is shown; otherwise both would be in the picture.
    bonus->screen.SetVisible(false);
    ads->screen.SetVisible(true);
    Advance(0.1f);
    Save("ads.png");
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
