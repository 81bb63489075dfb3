// Screens and views: switches with transitions, refusals, the stack of shown screens, navigators
// with their sound and their following objects, and the screen manager as a scene controller.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "kestrum/audio/AudioSystem.h"
#include "kestrum/audio/AudioSystemTemplate.h"
#include "kestrum/audio/SfxData.h"
#include "kestrum/audio/SfxManager.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/core/SceneStarter.h"
#include "kestrum/tween/components/TweenFade.h"
#include "kestrum/ui/views/CScreen.h"
#include "kestrum/ui/views/CScreenManager.h"
#include "kestrum/ui/views/CViewManager.h"
#include "kestrum/ui/views/ScreenNavigator.h"
#include "platform/audio/SimulatedAudioDevice.h"
#include "platform/audio/WavFile.h"
#include "platform/files/Files.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Image.h"
#include "support/PointerFixture.h"

namespace {

using namespace Kestrum::UI;
using Kestrum::Audio::SfxData;
using Kestrum::Core::KesEngine;
using Kestrum::Core::SceneStarter;
using Kestrum::Tween::ITween;
using Kestrum::Tween::TweenerType;
using Platform::SceneObject;
using Heard = std::vector<std::string>;

// A tween that runs for a fixed number of updates and counts what it is asked to do.
class StubTween : public Platform::ComponentOf<StubTween>, public ITween {
public:
    // The length is the number of updates that report movement, so a transition on this tween
    // lasts one update longer than the length.
    StubTween(std::string id, int length) : m_id(std::move(id)), m_length(length) {}

    const std::string& TweenId() const override { return m_id; }
    // Turns false as soon as the last move is made, one update before UpdateTween reports the end.
    // With a length of 3 it is already false after the third update, although that update returned
    // true.
    bool IsPlaying() const override { return m_left > 0; }
    void Setup() override { ++setups; }
    // Each play starts the full count again, even when an earlier run was cut short.
    void Play() override {
        m_left = m_length;
        ++plays;
    }
    // Stop and FastForward both drop the moves that remain, so the next UpdateTween returns false
    // and adds nothing to `updates`.
    void Stop() override { m_left = 0; }
    void FastForward() override { m_left = 0; }
    // Moves in `length` updates and reports its end in the one after.
    bool UpdateTween(float) override {
        // With a length of 3, calls one to three return true and the fourth returns false. The
        // ending call isn't counted, so `updates` stays at 3 while the run takes 4 frames. The
        // frame counts that the tests expect rest on this extra call.
        if (m_left == 0) return false;
        --m_left;
        ++updates;
        return true;
    }

    // The counters add up over the tween's whole life and are never reset, so a test reads totals
    // and not the figures of the last run.
    int setups = 0;
    int plays = 0;
    int updates = 0;

private:
    std::string m_id;
    int m_length;
    int m_left = 0;
};

const char* StateName(ViewState state) {
    switch (state) {
        case ViewState::WillAppear: return "WillAppear";
        case ViewState::DidAppear: return "DidAppear";
        case ViewState::WillDisappear: return "WillDisappear";
        case ViewState::DidDisappear: return "DidDisappear";
    }
    return "?";
}

// Notes every moment it hears, with whether the screen was visible right then.
class Journal : public IViewListener {
public:
    // The visibility is looked up during the call itself, so each entry records whether the screen
    // was switched on or off before or after its listeners were told. A view that can't be found,
    // or a missing manager, is noted as hidden.
    void OnChangeVisibility(const std::string& viewId, ViewState state) override {
        const IView* view = views ? views->FindView(viewId) : nullptr;
        heard.push_back(viewId + " " + StateName(state) + (view && view->Visible() ? " visible" : " hidden"));
    }

    // Not owned. StartScreens sets it before the journal starts to listen; while it is null, each
    // entry reads as hidden.
    const CViewManager* views = nullptr;
    Heard heard;
};

constexpr int kLength = 3;  // updates that each stub transition moves

// Order matters here. Screens and navigators are added first, because StartScreens hands the
// collected list to the manager. StartEngineWithSounds, where a test needs it, also comes before
// StartScreens, since a navigator that finds no sound effects manager at start reports an error.
class ScreenTest : public TestSupport::PointerFixture {
protected:
    TestSupport::TempDirectory sounds;
    Journal journal;
    // Null until StartScreens has run. Views() and Settle() go through it, so neither may be
    // called earlier.
    CScreenManager* screens = nullptr;
    Kestrum::Audio::SfxManager* sfx = nullptr;

    // Made on first use and then shared, so screens and navigators become siblings under one
    // canvas whatever the order in which a test adds them.
    SceneObject& Canvas() {
        if (m_canvas == nullptr) {
            world->SetScreenSize({1080, 1920});
            m_canvas = &world->CreateObject("Canvas");
            m_canvas->AddComponent<Platform::Canvas>();
        }
        return *m_canvas;
    }
    // A screen whose tweens, one per identifier on a child named after it, move kLength updates.
    CScreen& AddScreen(const std::string& id, bool isDefault,
                       const std::vector<std::string>& tweenIds = {"onshowscreen", "onhidescreen"}) {
        SceneObject& object = Canvas().CreateChild(id);
        auto& screen = object.AddComponent<CScreen>();
        screen.m_data = ViewData(id, isDefault);
        // The identifier doubles as the child's name, which is how TweenOf finds the tween again.
        // As the tweens sit on children, the screen has to gather them from below itself and not
        // only from its own object.
        for (const std::string& tweenId : tweenIds) object.CreateChild(tweenId).AddComponent<StubTween>(tweenId, kLength);
        // The order of the calls is kept in the list, and it counts: when two screens share a
        // name, the one added first keeps it.
        m_components.push_back(&screen);
        return screen;
    }
    // A navigator at the centre of the screen, where Tap() lands.
    ScreenNavigator& AddNavigator(const std::string& name, const std::string& viewId, bool flag,
                                  std::vector<SceneObject*> followers = {}) {
        SceneObject& object = Canvas().CreateChild(name);
        object.Rect().sizeDelta = {200, 200};
        object.AddComponent<Platform::Image>();
        auto& navigator = object.AddComponent<ScreenNavigator>();
        // The view and the flag make up the switch that a tap asks for: true shows the view, false
        // hides it. The sound has to carry the name of the clip that StartEngineWithSounds writes.
        navigator.m_data = ViewNavigatorData(viewId, flag, SfxData("button"));
        navigator.m_listeners = std::move(followers);
        m_components.push_back(&navigator);
        return navigator;
    }
    // The manager as the scene's only controller. Returns once the default screens are shown,
    // with the journal listening and empty.
    void StartScreens(TweenerType type = TweenerType::Simultaneous, bool isStackable = false) {
        SceneObject& object = world->CreateObject("Screens");
        screens = &object.AddComponent<CScreenManager>();
        screens->m_transitionType = type;
        screens->m_isStackable = isStackable;
        // The list is handed over at this point, so a screen or navigator added after StartScreens
        // would not be known to the manager.
        screens->m_viewComponents = m_components;
        world->CreateObject("Starter").AddComponent<SceneStarter>().m_sceneControllerObjs = {&object};
        // The starter initialises its controllers within this frame. Before it, the manager has no
        // view manager to hand out.
        Frames(1);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(screens->ViewManager(), nullptr);
        // Set before the journal joins the listeners, so that the first moment it hears can
        // already be looked up.
        journal.views = screens->ViewManager();
        screens->AddScreenListener(journal);
        Settle();
        // Drops what was heard while the default screens were still appearing; otherwise those
        // moments would stand at the front of the list a test compares.
        journal.heard.clear();
    }
    CViewManager& Views() const { return *screens->ViewManager(); }
    // Frames until no transition runs; how many that took.
    int Settle(int limit = 100) {
        int frames = 0;
        // The limit keeps a transition that never ends from hanging the test run. In that case the
        // result is the limit itself, and the checks that follow have to notice.
        while (Views().IsTransitioning() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    // The identifier must be spelled exactly as it was given to AddScreen, because it is looked up
    // as a child's name, where the tolerance for letter case that transitions have does not help.
    static StubTween& TweenOf(const CScreen& screen, const std::string& tweenId) {
        return *screen.Owner().Find(tweenId)->GetComponent<StubTween>();
    }
    // Lists the screens from the bottom of the stack to the top, as Showings() does, and turns
    // them into IView pointers so that the two can be compared.
    static std::vector<IView*> Stack(std::initializer_list<CScreen*> shown) { return {shown.begin(), shown.end()}; }

    // An engine whose audio system has one clip, "button", six frames long.
    void StartEngineWithSounds() {
        // Six frames of 735 samples are 4410 samples, a tenth of a second. The samples are all
        // zero, since the tests ask only whether the clip is playing, not what it sounds like.
        const std::vector<std::int16_t> samples(6 * 735, 0);  // 44100 / 60 samples per frame
        ASSERT_TRUE(Platform::Files::WriteBytes(sounds.path / "audio/sfx/button.wav",
                                                Platform::EncodeWavPcm16(samples, 44100, 1)));
        resources.AddRoot(sounds.path);
        SceneObject& engineObject = world->CreateObject("Engine");
        engineObject.SetActive(false);  // the engine wakes with its templates in place
        engineObject.AddComponent<KesEngine>().m_systemTemplates = {
            Kestrum::Audio::BuildAudioSystem(Kestrum::Audio::AudioSystemSetup{})};
        // Activation has to finish the engine's set-up on the spot, as the next statement already
        // asks the instance for its audio system.
        engineObject.SetActive(true);
        sfx = KesEngine::Instance()->GetSystem<Kestrum::Audio::AudioSystem>()->GetManager<Kestrum::Audio::SfxManager>();
        ASSERT_NE(sfx, nullptr);
        sfx->SetVolume(1);
    }
    // Counts the starts of the clip on the device since the test began. The cast is to a
    // reference, so it throws if the world runs on another kind of device.
    int PlaysOfButton() const {
        return dynamic_cast<Platform::SimulatedAudioDevice&>(world->Audio()).PlaysOf("button");
    }

private:
    SceneObject* m_canvas = nullptr;
    std::vector<ViewComponent*> m_components;
};

// A non-stackable switch in both transition modes: the same moments in the same order; the
// modes differ only in how the two screens' tweens take turns.
struct SwitchCase {
    const char* name;
    TweenerType type;
    int newScreenUpdatesWhileOldHides;  // after kLength frames
    // Counted from the switch itself, so the kLength frames that the test runs before Settle() are
    // included.
    int framesToEnd;
};
// GoogleTest calls this to show the parameter in its messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class ScreenSwitchTest : public ScreenTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ScreenSwitchTest, TheOldScreenHidesTheNewOneShowsAndFurtherSwitchesWaitForBoth) {
    CScreen& main = AddScreen("main", true);
    CScreen& select = AddScreen("selectmode", false);
    StartScreens(GetParam().type);
    ASSERT_TRUE(main.Visible());
    ASSERT_FALSE(select.Visible());

    EXPECT_TRUE(Views().SwitchView("selectmode", true));
    // Both moments arrive inside SwitchView, before a frame has run. The new screen is already
    // switched on when its WillAppear is heard, and the old one is still on.
    EXPECT_EQ(journal.heard, (Heard{"main WillDisappear visible", "selectmode WillAppear visible"}));
    EXPECT_TRUE(Views().IsTransitioning());
    EXPECT_FALSE(Views().SwitchView("main", true)) << "refused during the transition, not queued";
    EXPECT_FALSE(Views().SwitchView("selectmode", false));
    EXPECT_EQ(journal.heard.size(), 2u);

    Frames(kLength);
    // All three moves are made, but the tween reports its end only in the fourth update. That is
    // why the old screen must still be visible here.
    EXPECT_EQ(TweenOf(main, "onhidescreen").updates, kLength);
    EXPECT_EQ(TweenOf(select, "onshowscreen").updates, GetParam().newScreenUpdatesWhileOldHides);
    EXPECT_TRUE(main.Visible()) << "a screen being hidden stays visible while its tweens run";

    // Simultaneous needs one more frame, 3 + 1 = 4. StepByStep needs five more, 3 + 5 = 8: the old
    // screen's tween takes frames 1 to 4 and the new one's takes frames 5 to 8.
    EXPECT_EQ(kLength + Settle(), GetParam().framesToEnd);
    EXPECT_EQ(journal.heard, (Heard{"main WillDisappear visible", "selectmode WillAppear visible",
                                    "main DidDisappear hidden", "selectmode DidAppear visible"}));
    EXPECT_FALSE(main.Visible());
    // Without stacking, the new screen takes the old one's place on the stack and does not lie on
    // top of it.
    EXPECT_EQ(Views().Showings(), Stack({&select}));
    EXPECT_TRUE(Views().SwitchView("main", true)) << "accepted again once the transition is over";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ScreenSwitchTest,
    ::testing::Values(
        // Both tweens move together; the group ends in the update after their last move.
        SwitchCase{"Simultaneous", TweenerType::Simultaneous, kLength, kLength + 1},
        // The old screen's tween first, then the new one's, each reporting its end in its own update.
        SwitchCase{"StepByStep", TweenerType::StepByStep, 0, 2 * (kLength + 1)}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, RefusedSwitchesChangeNothingAndNobodyHearsOfThem) {
    CScreen& main = AddScreen("main", true);
    CScreen& select = AddScreen("selectmode", false);
    StartScreens();
    // The cases run one after another on the same manager with no reset between them. That works
    // only because a refusal leaves the state as it was, which the checks in the loop confirm each
    // time.
    const struct {
        const char* what;
        const char* viewId;
        bool flag;
    } cases[] = {
        {"an unknown screen", "ads", true},
        {"a screen already shown", "main", true},
        {"a screen already hidden", "selectmode", false},
        {"a hidden screen named in other letter case", "SelectMode", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Views().SwitchView(c.viewId, c.flag));
        EXPECT_TRUE(journal.heard.empty());
        EXPECT_FALSE(Views().IsTransitioning());
        EXPECT_TRUE(main.Visible());
        EXPECT_FALSE(select.Visible());
        EXPECT_EQ(Views().Showings(), Stack({&main}));
    }
    // View names are matched exactly, unlike the identifiers of tweens, which ignore letter case.
    EXPECT_EQ(Views().FindView("Main"), nullptr);
    EXPECT_TRUE(Errors().empty()) << "a refusal is an answer, not a fault";
}

TEST_F(ScreenTest, TransitionTweensAreChosenByIdentifierIgnoringLetterCase) {
    CScreen& main = AddScreen("main", true, {"OnHideScreen"});
    CScreen& select = AddScreen("selectmode", false, {"ONSHOWSCREEN", "idle"});
    StartScreens();

    EXPECT_TRUE(Views().SwitchView("selectmode", true));
    // The WillAppear entry is itself evidence that "ONSHOWSCREEN" was recognised, because a screen
    // without show tweens appears with no such moment.
    EXPECT_EQ(journal.heard, (Heard{"main WillDisappear visible", "selectmode WillAppear visible"}));
    EXPECT_EQ(TweenOf(main, "OnHideScreen").plays, 1);
    EXPECT_EQ(TweenOf(select, "ONSHOWSCREEN").plays, 1);
    EXPECT_EQ(TweenOf(select, "idle").plays, 0) << "other identifiers are not transitions";
    for (const StubTween* tween : {&TweenOf(main, "OnHideScreen"), &TweenOf(select, "idle")})
        EXPECT_EQ(tween->setups, 1) << "every tween of a screen is set up once, when it registers";
}

TEST_F(ScreenTest, AScreenWithoutShowTweensAppearsAtOnceAndUnheard) {
    StartEngineWithSounds();
    CScreen& main = AddScreen("main", true);
    // It has a tween for hiding but none for showing, so its appearance has no transition to
    // announce.
    CScreen& bonus = AddScreen("bonus", false, {"onhidescreen"});
    SceneObject& badge = Canvas().CreateChild("badge");
    badge.SetActive(false);
    AddNavigator("toBonus", "bonus", true, {&badge});
    StartScreens();

    EXPECT_TRUE(Views().SwitchView("bonus", true));
    EXPECT_TRUE(bonus.Visible());
    // The bonus screen is visible by now, yet only the old screen's moment is heard. A listener
    // that waits for WillAppear or DidAppear learns nothing of a screen like this.
    EXPECT_EQ(journal.heard, (Heard{"main WillDisappear visible"}));
    Settle();
    EXPECT_EQ(journal.heard, (Heard{"main WillDisappear visible", "main DidDisappear hidden"}));
    EXPECT_FALSE(main.Visible());
    // Followers are driven by the moments of their screen and not by its visibility, so the badge
    // stays off although the bonus screen is shown.
    EXPECT_FALSE(badge.ActiveSelf()) << "the navigator hears nothing of the bonus screen";
    EXPECT_EQ(Views().Showings(), Stack({&bonus}));
}

TEST_F(ScreenTest, HidingTheShownScreenShowsNothingInItsPlaceAndAnEmptyStackIsNeverPopped) {
    CScreen& main = AddScreen("main", true);
    CScreen& select = AddScreen("selectmode", false);
    StartScreens();

    EXPECT_TRUE(Views().SwitchView("main", false));
    Settle();
    EXPECT_EQ(journal.heard, (Heard{"main WillDisappear visible", "main DidDisappear hidden"}));
    EXPECT_FALSE(main.Visible());
    EXPECT_FALSE(select.Visible());
    EXPECT_TRUE(Views().Showings().empty());

    // Made visible by other code, then hidden through the manager: nothing is recorded to pop.
    select.SetVisible(true);
    // The switch is accepted because the screen is visible, even though the stack doesn't hold it.
    // A refusal as "already hidden" therefore goes by visibility and not by the stack.
    EXPECT_TRUE(Views().SwitchView("selectmode", false));
    Settle();
    EXPECT_FALSE(select.Visible());
    EXPECT_TRUE(Views().Showings().empty());

    journal.heard.clear();
    EXPECT_TRUE(Views().SwitchView("main", true));
    EXPECT_EQ(journal.heard, (Heard{"main WillAppear visible"})) << "no screen on the stack to hide";
    EXPECT_EQ(Views().Showings(), Stack({&main}));
}

TEST_F(ScreenTest, AStackableManagerKeepsScreensBelowAndAcceptsSwitchesDuringTransitions) {
    CScreen& main = AddScreen("main", true);
    CScreen& select = AddScreen("selectmode", false);
    CScreen& ads = AddScreen("ads", false);
    StartScreens(TweenerType::Simultaneous, true);

    EXPECT_TRUE(Views().SwitchView("selectmode", true));
    Frames(1);
    // The second show starts one frame after the first, which sets the two transitions a frame
    // apart for the checks below.
    EXPECT_TRUE(Views().SwitchView("ads", true)) << "accepted during the transition";
    EXPECT_EQ(journal.heard, (Heard{"selectmode WillAppear visible", "ads WillAppear visible"}));
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(Views().Showings(), Stack({&main, &select, &ads}));

    // The first show's tweens end a frame before the second's; its DidAppear waits for them.
    Frames(kLength);
    // Four frames after the first switch, selectmode's tween has made its moves in frames 1 to 3
    // and ended in frame 4. The tween of ads moved in frames 2 to 4 and ends in frame 5, so
    // neither DidAppear has been heard yet.
    EXPECT_EQ(journal.heard.size(), 2u);
    Frames(1);
    EXPECT_EQ(journal.heard, (Heard{"selectmode WillAppear visible", "ads WillAppear visible",
                                    "selectmode DidAppear visible", "ads DidAppear visible"}));

    EXPECT_TRUE(Views().SwitchView("ads", false));
    Settle();
    EXPECT_FALSE(ads.Visible());
    EXPECT_TRUE(main.Visible() && select.Visible());
    // Hiding the top screen takes only that one off the stack. The screens below were never
    // hidden, so they need no new show.
    EXPECT_EQ(Views().Showings(), Stack({&main, &select}));
}

TEST_F(ScreenTest, ANavigatorPlaysItsSoundOnlyWhenItsSwitchIsAccepted) {
    StartEngineWithSounds();
    AddScreen("main", true);
    CScreen& select = AddScreen("selectmode", false);
    AddNavigator("toSelect", "selectmode", true);
    StartScreens();

    Tap();
    EXPECT_TRUE(select.Visible());
    // The sound is looked for a frame after the tap, and again in the same way after the refused
    // tap, so the two checks are alike.
    Frames(1);
    EXPECT_TRUE(sfx->IsSoundPlaying("button"));
    Settle();
    Frames(10);  // the sound ends
    // The first sound must be over before the second tap. If it were still running, the silence
    // expected after the refusal could not be told from it.
    ASSERT_FALSE(sfx->IsSoundPlaying("button"));

    Tap();  // the screen is already shown: refused
    Frames(1);
    EXPECT_FALSE(sfx->IsSoundPlaying("button"));
    // The count also covers a sound that might have started and stopped between the two looks at
    // IsSoundPlaying.
    EXPECT_EQ(PlaysOfButton(), 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ScreenTest, NavigatorObjectsFollowTheirOwnScreenOnly) {
    StartEngineWithSounds();
    AddScreen("main", true);
    AddScreen("selectmode", false);
    AddScreen("SelectMode", false);  // another screen, whose name differs only in letter case
    SceneObject& back = Canvas().CreateChild("back");
    back.SetActive(false);
    // This navigator would hide selectmode when tapped, but the test never taps it. Its object
    // still goes on when selectmode shows, so followers go by the named screen and not by the flag
    // or the tap.
    AddNavigator("toMain", "selectmode", false, {&back});
    StartScreens();

    Views().SwitchView("selectmode", true);
    EXPECT_TRUE(back.ActiveSelf()) << "on at WillAppear, before the transition";
    Settle();
    EXPECT_TRUE(back.ActiveSelf());

    Views().SwitchView("main", true);
    EXPECT_FALSE(back.ActiveSelf()) << "off at WillDisappear";
    Settle();

    // If names were compared without regard to letter case, this screen would switch the follower
    // on.
    Views().SwitchView("SelectMode", true);
    Settle();
    EXPECT_FALSE(back.ActiveSelf());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ScreenTest, SetUpFaultsAreReportedOnceAndTheSceneGoesOn) {
    // No engine, so no sound; two screens under one name; a request before initialisation.
    CScreen& first = AddScreen("main", true);
    CScreen& second = AddScreen("main", false);
    CScreen& select = AddScreen("selectmode", false);
    AddNavigator("toSelect", "selectmode", true);
    StartScreens();

    // The whole list is compared, so it fixes the order as well as the number: the clash of names
    // comes first, then the navigator's missing sound.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"two screens are called main",
                                                  "ScreenNavigator on 'toSelect' has no sound effects manager"}));
    // The screen registered first keeps the name, so the default screen is the one that was shown.
    EXPECT_EQ(Views().FindView("main"), &first);
    // Tweens are set up when their screen registers, so a count of zero shows that this screen
    // never got that far.
    EXPECT_EQ(TweenOf(second, "onshowscreen").setups, 0) << "the second screen is not taken in";

    Tap();
    EXPECT_TRUE(select.Visible()) << "the switch works without a sound";
    Settle();
    EXPECT_FALSE(first.Visible());

    // No starter lists this manager and no frame runs before the request, so it is certain to be
    // uninitialised. The request must end in an error message and not in a crash.
    CScreenManager& early = world->CreateObject("Early").AddComponent<CScreenManager>();
    early.ShowScreen("main", true);
    EXPECT_EQ(Errors().back(), "CScreenManager on 'Early' got a switch of main before it was initialised");
    EXPECT_EQ(Errors().size(), 3u);
}

TEST_F(ScreenTest, ACopiedSceneShowsItsDefaultScreensWhenItStarts) {
    StartEngineWithSounds();
    // The scene as a template: every reference between its components points into it.
    auto scene = std::make_shared<SceneObject>("Scene");
    // The template is built by hand, without the fixture's helpers, because those put their
    // objects into the world, while this one must stay outside it and only be copied.
    scene->AddComponent<Platform::Canvas>();
    SceneObject& main = scene->CreateChild("main");
    auto& mainScreen = main.AddComponent<CScreen>();
    mainScreen.m_data = ViewData("main", true);
    auto& fadeIn = main.AddComponent<Kestrum::Tween::TweenFade>();
    fadeIn.m_tweenData.m_id = "onshowscreen";
    fadeIn.m_type = Kestrum::Tween::TargetType::ElementGroup;
    fadeIn.m_fadeData = {Kestrum::Tween::FadeData(1.0f, 0.1f, Kestrum::Tween::Easing::Linear, 0.0f)};
    fadeIn.m_shouldFlipOnStart = true;  // from transparent
    SceneObject& select = scene->CreateChild("selectmode");
    auto& selectScreen = select.AddComponent<CScreen>();
    selectScreen.m_data = ViewData("selectmode", false);
    SceneObject& panel = select.CreateChild("panel");
    panel.SetActive(false);  // its tween counts all the same
    panel.AddComponent<StubTween>("onshowscreen", kLength);
    SceneObject& back = select.CreateChild("back");
    back.SetActive(false);
    SceneObject& ads = scene->CreateChild("ads");
    auto& adsScreen = ads.AddComponent<CScreen>();
    adsScreen.m_data = ViewData("ads", true);
    SceneObject& button = scene->CreateChild("toSelect");
    button.Rect().sizeDelta = {200, 200};
    button.AddComponent<Platform::Image>();
    auto& navigator = button.AddComponent<ScreenNavigator>();
    navigator.m_data = ViewNavigatorData("selectmode", true, SfxData("button"));
    navigator.m_listeners = {&back};
    SceneObject& screensObject = scene->CreateChild("Screens");
    // These pointers, like the starter's and the navigator's, lead to objects of the template.
    // Copying has to turn each into its counterpart in the copy, or the running scene would switch
    // the template's screens.
    screensObject.AddComponent<CScreenManager>().m_viewComponents = {&mainScreen, &selectScreen, &adsScreen, &navigator};
    scene->AddComponent<SceneStarter>().m_sceneControllerObjs = {&screensObject};

    SceneObject& copy = world->Instantiate(*scene);
    Frames(1);
    CScreenManager* manager = copy.GetComponent<SceneStarter>()->GetController<CScreenManager>();
    // The controller reached through the starter must be the one inside the copy, which shows that
    // the starter's reference was carried over.
    ASSERT_EQ(manager, copy.Find("Screens")->GetComponent<CScreenManager>());
    const CViewManager& views = *manager->ViewManager();
    auto* copiedMain = copy.Find("main")->GetComponent<CScreen>();
    auto* copiedAds = copy.Find("ads")->GetComponent<CScreen>();
    EXPECT_EQ(views.FindView("main"), copiedMain);
    EXPECT_TRUE(copiedMain->Visible());
    EXPECT_TRUE(copiedAds->Visible()) << "a default screen without show tweens is shown at once";
    // It was active in the template and isn't a default screen, so the start of the scene has
    // switched it off.
    EXPECT_FALSE(copy.Find("selectmode")->ActiveSelf());
    // Both default screens are shown together and stacked in the order in which the manager lists
    // them, which leaves ads on top.
    EXPECT_EQ(views.Showings(), Stack({copiedMain, copiedAds}));
    // Nothing above adds an ElementGroup to main by name, so the copy must have got it through
    // main's own components.
    const auto& group = *copy.Find("main")->GetComponent<Platform::ElementGroup>();
    EXPECT_LT(group.alpha, 1.0f) << "fading in";
    // Both screens were active when the template was built. Had the copy's manager reached back
    // into it, selectmode would be off here as it is in the copy.
    EXPECT_TRUE(select.ActiveSelf() && main.ActiveSelf()) << "the template is left alone";

    // Settle() can't be used, since it goes through the fixture's `screens`, which only
    // StartScreens sets. The bound of 30 frames keeps a stuck fade from looping forever.
    for (int i = 0; i < 30 && views.IsTransitioning(); ++i) Frames(1);
    EXPECT_EQ(group.alpha, 1.0f);

    Tap();  // hides ads, the top of the stack, and shows selectmode
    EXPECT_TRUE(copy.Find("selectmode")->ActiveSelf());
    // Ads has no hide tweens that could keep it visible for a while, in contrast to the old screen
    // in the switch test.
    EXPECT_FALSE(copiedAds->Visible());
    EXPECT_TRUE(copy.Find("selectmode/back")->ActiveSelf()) << "the copy's follower, not the template's";
    EXPECT_FALSE(back.ActiveSelf());
    Frames(1);
    EXPECT_TRUE(sfx->IsSoundPlaying("button"));
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
