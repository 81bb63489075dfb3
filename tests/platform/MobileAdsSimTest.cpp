// The simulated mobile ads service: callbacks on its own thread with the frame hand-over,
// seeded fill, failure modes, settings, and the house-ad view that covers the scene.
#include "platform/ads/MobileAdsSim.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/ads/MobileAdsHouseAdView.h"
#include "platform/ui/PointerEvents.h"
#include "support/PointerFixture.h"

namespace Platform {
namespace {

// Drives the simulated ads service through its public calls: a test starts a load, consent request
// or showing, runs enough frames for the simulated delay to pass, then reads what the callbacks
// left behind. The delays count in frame time, so Frames decides when a result is due, and no test
// sleeps. Completions may arrive on the service's thread, which is why results are kept in shared
// slots or atomics and read after Frames has returned. This config cuts the load, init and consent
// delays to 0.1 s and the ad countdown to 1 s, which the frame counts below depend on.
MobileAdsSimConfig Quick() {
    MobileAdsSimConfig config;
    config.loadLatencySeconds = 0.1f;
    config.initLatencySeconds = 0.1f;
    config.consentLatencySeconds = 0.1f;
    config.countdownSeconds = 1.0f;
    return config;
}

class MobileAdsSimTest : public TestSupport::PointerFixture {
protected:
    // The service is bound to the world here, so the base fixture must have built the world in its
    // constructor, before this initializer runs.
    std::shared_ptr<MobileAdsSim> sim = MobileAdsSim::Create(*world, Quick());

    // Loads an interstitial and returns it once the result has come back.
    std::shared_ptr<InterstitialAd> LoadedInterstitial(const std::string& unitId = "unit") {
        // The callback shares ownership of the slot, so a result that came late would still have
        // somewhere to go after this method returned.
        auto slot = std::make_shared<std::shared_ptr<InterstitialAd>>();
        sim->LoadInterstitial(unitId, {}, [slot](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) { *slot = ad; });
        // Ten frames are more than the 0.1 s load delay. A load that failed leaves the slot null,
        // so callers assert on the result before they use it.
        Frames(10);
        return *slot;
    }
};

TEST_F(MobileAdsSimTest, CallbacksComeOnTheServiceThreadAndRunInNextFrameOnTheFrameThread) {
    const std::thread::id frameThread = std::this_thread::get_id();
    // These two are atomic because the completion writes them off the frame thread. The two plain
    // variables below are written by the handed-over function, which runs on the frame thread.
    std::atomic<bool> completedOffFrame{false};
    std::atomic<int> completions{0};
    std::thread::id handedOver;
    bool handedOverRan = false;
    sim->Initialize([&] {
        completedOffFrame = std::this_thread::get_id() != frameThread;
        // Counted after the thread check is stored, so a count of 1 means that completedOffFrame
        // already holds its result.
        ++completions;
        sim->RunInNextFrame([&] {
            handedOver = std::this_thread::get_id();
            handedOverRan = true;
        });
    });
    Frames(5);
    EXPECT_EQ(completions.load(), 0);  // 0.1 s of frame time has not passed yet
    // Seven frames in all now, which is past the 0.1 s delay that five frames fell short of.
    Frames(2);
    EXPECT_EQ(completions.load(), 1);
    EXPECT_TRUE(completedOffFrame);
    EXPECT_TRUE(sim->IsInitialized());
    EXPECT_FALSE(handedOverRan);  // handed to the next frame
    Frames(1);
    EXPECT_TRUE(handedOverRan);
    EXPECT_EQ(handedOver, frameThread);
}

TEST_F(MobileAdsSimTest, FillFollowsTheSeed) {
    // Each call makes a new service, so the draws start again from the seed and earlier loads
    // cannot shift the pattern. The result is one character per answered load, 1 for an ad and 0
    // for a refusal.
    auto pattern = [this](std::uint32_t seed) {
        MobileAdsSimConfig config = Quick();
        config.seed = seed;
        config.fillRate = 0.5;
        auto service = MobileAdsSim::Create(*world, config);
        auto filled = std::make_shared<std::string>();
        for (int i = 0; i < 24; ++i)
            service->LoadRewarded("unit", {}, [filled](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                *filled += ad != nullptr && !error ? '1' : '0';
            });
        Frames(10);
        return *filled;
    };
    const std::string first = pattern(42);
    // A length of 24 shows that the refused loads were answered as well as the filled ones.
    EXPECT_EQ(first.size(), 24u);
    EXPECT_EQ(first, pattern(42));
    // Both outcomes must occur. A service that ignored the fill rate would give a string of one
    // repeated character, and that would pass the equality check above.
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_NE(first.find('0'), std::string::npos);
}

TEST_F(MobileAdsSimTest, LoadFailuresCarryTheirMessage) {
    struct Case {
        SimLoadFailure failure;
        double fillRate;
        std::string unitId;
        std::string message;
    };
    // With no failure chosen, a fill rate of 0 refuses the load. The other rows use a full fill
    // rate, so their message can come only from the chosen failure or from the empty unit id.
    const std::vector<Case> cases{{SimLoadFailure::None, 0.0, "unit", "No fill."},
                                  {SimLoadFailure::Network, 1.0, "unit", "Network error."},
                                  {SimLoadFailure::Internal, 1.0, "unit", "Internal error."},
                                  {SimLoadFailure::None, 1.0, "", "Invalid ad unit id."}};
    for (const Case& c : cases) {
        MobileAdsSimConfig config = Quick();
        config.loadFailure = c.failure;
        config.fillRate = c.fillRate;
        // The running service takes the new config, so the same instance goes through the cases
        // one after another.
        sim->SetConfig(config);
        auto message = std::make_shared<std::string>();
        // An unexpected ad gives "loaded" and a callback that never came leaves the text empty, so
        // neither can match an expected message.
        sim->LoadAppOpen(c.unitId, {}, [message](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
            *message = ad == nullptr && error ? error->message : "loaded";
        });
        Frames(10);
        EXPECT_EQ(*message, c.message);
    }
}

TEST_F(MobileAdsSimTest, ConsentOutcomes) {
    struct Case {
        SimConsentOutcome outcome;
        bool updateFails;
        bool formFails;
        bool canRequestAds;
    };
    // Denied is an answer and not an error: both calls succeed, yet ads may not be requested.
    // UpdateError fails both steps, while FormError lets the update through and fails at the form.
    const std::vector<Case> cases{{SimConsentOutcome::Obtained, false, false, true},
                                  {SimConsentOutcome::NotRequired, false, false, true},
                                  {SimConsentOutcome::Denied, false, false, false},
                                  {SimConsentOutcome::UpdateError, true, true, false},
                                  {SimConsentOutcome::FormError, false, true, false}};
    for (const Case& c : cases) {
        MobileAdsSimConfig config = Quick();
        config.consentOutcome = c.outcome;
        // Consent state belongs to the service, so a new one per case keeps an earlier answer from
        // deciding CanRequestAds here.
        auto service = MobileAdsSim::Create(*world, config);
        auto updateError = std::make_shared<std::optional<AdError>>();
        auto formError = std::make_shared<std::optional<AdError>>();
        service->Consent().RequestConsentInfoUpdate({}, [updateError](std::optional<AdError> e) { *updateError = e; });
        // The update has to be answered before the form is asked for, hence two separate waits.
        Frames(10);
        // Asked even after a failed update: the form then fails too.
        service->Consent().LoadAndShowConsentFormIfRequired([formError](std::optional<AdError> e) { *formError = e; });
        Frames(10);
        EXPECT_EQ(updateError->has_value(), c.updateFails);
        EXPECT_EQ(formError->has_value(), c.formFails);
        EXPECT_EQ(service->Consent().CanRequestAds(), c.canRequestAds);
    }
}

TEST_F(MobileAdsSimTest, ShownAdCoversTheSceneAndTakesItsInput) {
    SceneObject& below = CentredElement("Below", {400, 400});
    int clicks = 0;
    // Counts the taps that get through to the scene. The same tap is used while the ad shows and
    // after it has closed.
    below.AddComponent<PointerEventHooks>().entries.push_back({PointerEventType::Click, {[&clicks](const PointerEventData&) { ++clicks; }}});

    auto ad = LoadedInterstitial();
    ASSERT_NE(ad, nullptr);
    int closed = 0;
    FullScreenContentEvents events;
    events.onClosed = [&closed] { ++closed; };
    ad->SetEvents(events);
    ad->Show();
    // The view exists as soon as Show returns, with no frame in between.
    MobileAdsHouseAdView* view = sim->ShowingView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_TRUE(view->Owner().IsPersistent());

    Tap();
    EXPECT_EQ(clicks, 0);
    // An interstitial offers its close control once the countdown has run out.
    EXPECT_FALSE(view->CloseControl()->ActiveSelf());
    // Closing during the countdown is refused, so the view must still report itself open.
    view->Close();
    EXPECT_FALSE(view->Closed());
    // 62 frames take the view just past its 1 s countdown.
    Frames(62);
    ASSERT_TRUE(view->CloseControl()->ActiveInHierarchy());
    input.PointerDown(0, {0, 0});  // the backdrop covers the corners too
    input.PointerUp(0, {0, 0});
    // A tap on the backdrop is swallowed and does not close the ad, even now that closing is
    // allowed.
    EXPECT_EQ(sim->ShowingView(), view);

    view->Close();
    // The view goes and onClosed is delivered within the next frames, not inside Close itself.
    Frames(2);
    EXPECT_EQ(sim->ShowingView(), nullptr);
    EXPECT_EQ(closed, 1);
    // This tap now reaches the element, which shows that the earlier zero was the ad's doing and
    // not a miss.
    Tap();
    EXPECT_EQ(clicks, 1);
}

// A scene loaded while the ad shows (the keyboard's way back to the menu, say) builds its objects
// after the ad's root: the ad must stay over them, or its close control is out of reach for good.
TEST_F(MobileAdsSimTest, ShownAdStaysOverASceneLoadedUnderIt) {
    int clicks = 0;
    // The scene's cover fills a 1080 by 1920 area and counts clicks, so a tap that slipped past
    // the ad would show up.
    world->RegisterScene("Next", [&clicks](World& w) {
        SceneObject& canvas = w.CreateObject("NextCanvas");
        canvas.AddComponent<Canvas>();
        SceneObject& cover = canvas.CreateChild("Cover");
        cover.Rect().sizeDelta = {1080, 1920};
        cover.AddComponent<Image>();
        cover.AddComponent<PointerEventHooks>().entries.push_back(
            {PointerEventType::Click, {[&clicks](const PointerEventData&) { ++clicks; }}});
    });
    CentredElement("Below", {400, 400});
    auto ad = LoadedInterstitial();
    ASSERT_NE(ad, nullptr);
    ad->Show();
    MobileAdsHouseAdView* view = sim->ShowingView();
    ASSERT_NE(view, nullptr);

    world->LoadScene("Next");
    Frames(62);  // the countdown runs out in the new scene
    ASSERT_EQ(sim->ShowingView(), view);
    // Later roots lie over earlier ones, so the ad's root must have moved behind the new scene's
    // canvas in the list to stay on top.
    EXPECT_EQ(world->Roots().back().get(), &view->Owner());
    EXPECT_TRUE(view->Owner().IsPersistent());
    Tap();
    EXPECT_EQ(clicks, 0);

    // The close control is reached by a real tap.
    ASSERT_TRUE(view->CloseControl()->ActiveInHierarchy());
    const Rect local = view->CloseControl()->Rect().LocalRect();
    // The centre is worked out in the control's own space and then taken to the space of the
    // pointer. With a local x of -40 and a width of 80, say, the local centre is 0, and the matrix
    // adds the control's place and scale.
    const Vector2 close = view->CloseControl()->Rect().WorldMatrix().Apply({local.x + local.width / 2, local.y + local.height / 2});
    input.PointerDown(0, close);
    input.PointerUp(0, close);
    Frames(2);
    EXPECT_EQ(sim->ShowingView(), nullptr);
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MobileAdsSimTest, RewardedAdPaysOnlyWhenWatchedToTheEnd) {
    for (const bool watch : {true, false}) {
        auto slot = std::make_shared<std::shared_ptr<RewardedAd>>();
        sim->LoadRewarded("unit", {}, [slot](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { *slot = ad; });
        Frames(10);
        ASSERT_NE(*slot, nullptr);
        std::atomic<int> rewards{0};
        (*slot)->Show([&rewards](const AdReward& reward) { rewards += reward.amount; });
        // 62 frames outlast the 1 s countdown, while 20 frames are about a third of it.
        Frames(watch ? 62 : 20);
        ASSERT_NE(sim->ShowingView(), nullptr);
        sim->ShowingView()->Close();  // before the end: skipped
        Frames(2);
        // The expected 1 is the reward's amount, since the callback adds amounts and does not
        // count calls.
        EXPECT_EQ(rewards.load(), watch ? 1 : 0);
    }
}

TEST_F(MobileAdsSimTest, SettingsBlockIsReadAndUnknownNamesWarn) {
    Settings settings(Settings::Json::parse(R"({"ads": {"admob_sim": {
        "seed": 9, "fill_rate": 0.25, "load_latency_seconds": 2.0, "consent_outcome": "denied",
        "load_failure": "sometimes", "countdown_seconds": 3.0, "auto_close_seconds": 4.0}}})"));
    const MobileAdsSimConfig config = MobileAdsSimConfig::FromSettings(settings, log);
    EXPECT_EQ(config.seed, 9u);
    EXPECT_DOUBLE_EQ(config.fillRate, 0.25);
    EXPECT_FLOAT_EQ(config.loadLatencySeconds, 2.0f);
    EXPECT_EQ(config.consentOutcome, SimConsentOutcome::Denied);
    // A name that is not known leaves the default failure mode in place, while the other values of
    // the block are still read.
    EXPECT_EQ(config.loadFailure, SimLoadFailure::None);
    EXPECT_FLOAT_EQ(config.autoCloseSeconds, 4.0f);
    EXPECT_EQ(sink.Lines(LogLevel::Warning),
              std::vector<std::string>{"unknown ads.admob_sim.load_failure \"sometimes\", keeping the default"});
}

TEST_F(MobileAdsSimTest, ServiceOutlivingItsWorldShowsNothing) {
    auto ad = LoadedInterstitial();
    ASSERT_NE(ad, nullptr);
    auto failures = std::make_shared<int>(0);
    FullScreenContentEvents events;
    events.onFailedToOpen = [failures](const AdError&) { ++*failures; };
    ad->SetEvents(events);
    // The service and the ad stay alive through their shared pointers while the world they were
    // made for is destroyed.
    world.reset();
    ad->Show();
    EXPECT_EQ(sim->ShowingView(), nullptr);
    // No world is left to run frames, so the service is stepped by hand to deliver the failure.
    sim->Update(0.1f);
    EXPECT_EQ(*failures, 1);
}

}  // namespace
}  // namespace Platform
