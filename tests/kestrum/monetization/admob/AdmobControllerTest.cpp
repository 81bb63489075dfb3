// The AdMob controller: the consent step with its exact log lines, initialisation, adapter
// registration and the banner's life.
#include "kestrum/monetization/ads/admob/AdmobController.h"

#include <gtest/gtest.h>

#include <vector>

#include "kestrum/monetization/ads/admob/AdmobControllerSetup.h"
#include "kestrum/monetization/admob/AdmobFixture.h"

namespace Kestrum::Monetization {
namespace {

using Platform::LogLevel;
using Platform::SimConsentOutcome;

const InterstitialAdmobData kInterstitial{"ios-i", "android-i", 1, true, false};
// The last flag is true here and false for the interstitial; it comes back as TagForChild() in the
// consent test.
const RewardAdmobData kReward{"ios-r", "android-r", 1, true, true};

class AdmobControllerTest : public TestSupport::AdmobFixture {
protected:
    // Builds a controller on the fixture's service and managers. The banner stays hidden unless a
    // test asks for it, which keeps its loads and log lines out of the other tests. The ad data is
    // taken by value so that a test can pass an altered copy.
    std::shared_ptr<AdmobController> MakeController(bool hideBanner = true, InterstitialAdmobData interstitial = kInterstitial,
                                                    RewardAdmobData reward = kReward) {
        AdmobControllerSetup setup;
        setup.m_interstitialManager = &interstitials;
        setup.m_rewardManager = &rewards;
        // The blanks and the line break around the Android id are deliberate test data: the banner
        // log lines below expect them unchanged, so they must not be tidied away.
        setup.m_bannerAdmobData = BannerAdmobData{"banner", "ios-b", "  android-b \n", false};
        setup.m_interstitialAdmobData = std::move(interstitial);
        setup.m_rewardAdmobData = std::move(reward);
        setup.m_hideBanner = hideBanner;
        return CreateAdmobController(sim, log, setup);
    }
    // Starts from the present configuration and replaces the outcome alone, which keeps the
    // fixture's short waiting times. It has to run before OnStart asks for consent.
    void Consent(SimConsentOutcome outcome) {
        Platform::MobileAdsSimConfig config = sim->Config();
        config.consentOutcome = outcome;
        sim->SetConfig(config);
    }
    // Returns the complete list of info lines, so comparing against it also catches extra lines
    // and a wrong order, which a search for one text would miss.
    std::vector<std::string> InfoLines() const { return sink.Lines(LogLevel::Info); }
};

TEST_F(AdmobControllerTest, ConsentUpdateFailureLogsTwoLinesAndNeverRegistersAnAdapter) {
    Consent(SimConsentOutcome::UpdateError);
    // The banner is wanted here, so a null banner at the end shows that the stopped controller did
    // not get that far, not that it was told to hide it.
    auto controller = MakeController(false);
    controller->OnStart(true, std::nullopt);
    // 120 frames are two seconds, against a consent wait of 0.1 s, so a later step that wrongly
    // ran would have had time to show.
    Run(120);

    EXPECT_EQ(InfoLines(), std::vector<std::string>{"admob consent updated"});
    EXPECT_EQ(Errors(), std::vector<std::string>{"admob consent error Consent information update failed: the consent "
                                                 "service could not be reached."});
    EXPECT_EQ(controller->State(), AdmobController::Stage::Stopped);
    EXPECT_FALSE(sim->IsInitialized());
    EXPECT_TRUE(interstitials.Interstitials().empty());
    EXPECT_TRUE(rewards.Rewards().empty());
    EXPECT_EQ(controller->Banner(), nullptr);
    EXPECT_EQ(sim->LoadRequests(), 0);
}

TEST_F(AdmobControllerTest, ConsentGivenRunsEveryStepInOrderThenRegistersBothAdapters) {
    auto controller = MakeController();
    controller->OnStart(true, std::nullopt);
    // Consent, initialisation and ad loading wait 0.1 s apiece; 60 frames give a full second for
    // them to follow one another.
    Run(60);

    const std::vector<std::string> expectedStart{"admob consent updated", "admob can if required form?",
                                                 "admob check can request ads", "admob can req ad! start init admob",
                                                 "admob init done"};
    const std::vector<std::string> info = InfoLines();
    // Must stop the test when lines are missing, since the next check takes info.begin() + 5.
    ASSERT_GE(info.size(), expectedStart.size());
    // Compares the first five lines and leaves the rest open, because the adapters write lines of
    // their own once they are registered and loading.
    EXPECT_EQ(std::vector<std::string>(info.begin(), info.begin() + 5), expectedStart);
    EXPECT_EQ(controller->State(), AdmobController::Stage::Running);
    ASSERT_EQ(interstitials.Interstitials().size(), 1u);
    ASSERT_EQ(rewards.Rewards().size(), 1u);
    EXPECT_EQ(controller->Interstitial()->UnitId(), "android-i");
    EXPECT_TRUE(controller->Reward()->TagForChild());
    EXPECT_TRUE(controller->Interstitial()->HasAd());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AdmobControllerTest, ConsentThatStopsAdmobLeavesItUninitialised) {
    struct Case {
        SimConsentOutcome outcome;
        std::vector<std::string> info;
        std::vector<std::string> errors;
    };
    // The two cases stop at different steps. A form error ends the run after the form line and is
    // logged as an error; a refusal gets one step further, to the check whether ads may be
    // requested, and ends there without an error.
    const std::vector<Case> cases{
        {SimConsentOutcome::FormError, {"admob consent updated", "admob can if required form?"},
         {"admob form error Consent form could not be loaded."}},
        {SimConsentOutcome::Denied, {"admob consent updated", "admob can if required form?", "admob check can request ads"}, {}},
    };
    for (const Case& c : cases) {
        // The sink is shared by the cases, and the exact comparison below would otherwise include
        // the lines of the case before.
        sink.Clear();
        // A new service per case, so that no consent state or initialisation carries over.
        // MakeController uses the fixture's own service, which is why the setup is filled in by
        // hand here.
        auto service = Platform::MobileAdsSim::Create(*world, TestSupport::QuickSimConfig());
        Platform::MobileAdsSimConfig config = service->Config();
        config.consentOutcome = c.outcome;
        service->SetConfig(config);
        AdmobControllerSetup setup;
        setup.m_interstitialManager = &interstitials;
        setup.m_rewardManager = &rewards;
        setup.m_interstitialAdmobData = kInterstitial;
        setup.m_rewardAdmobData = kReward;
        auto controller = CreateAdmobController(service, log, setup);
        controller->OnStart(true, std::nullopt);
        Run(90);
        EXPECT_EQ(InfoLines(), c.info);
        EXPECT_EQ(Errors(), c.errors);
        EXPECT_EQ(controller->State(), AdmobController::Stage::Stopped);
        EXPECT_FALSE(service->IsInitialized());
        // The managers are shared by both cases, so an adapter registered by the first would still
        // be found here in the second.
        EXPECT_TRUE(interstitials.Interstitials().empty());
    }
}

TEST_F(AdmobControllerTest, DebugSettingsOnlyWithTheTestSwitchOn) {
    struct Case {
        std::optional<AdmobTestConfig> config;
        bool debug;
    };
    // A test device id by itself is not enough: with the switch off the request carries no debug
    // settings, just as with no configuration.
    const std::vector<Case> cases{{AdmobTestConfig(true, "HASHED-1"), true},
                                  {AdmobTestConfig(false, "HASHED-1"), false},
                                  {std::nullopt, false}};
    for (const Case& c : cases) {
        auto controller = MakeController();
        controller->OnStart(true, c.config);
        // Read straight after OnStart with no frame in between, so the request has to be made
        // within that call.
        const auto request = sim->LastConsentRequest();
        ASSERT_TRUE(request.has_value());
        EXPECT_FALSE(request->tagForUnderAgeOfConsent);
        // Has to be an ASSERT, because the checks below read through the optional.
        ASSERT_EQ(request->debugSettings.has_value(), c.debug);
        if (c.debug) {
            EXPECT_EQ(request->debugSettings->debugGeography, Platform::ConsentDebugGeography::EEA);
            EXPECT_EQ(request->debugSettings->testDeviceHashedIds, std::vector<std::string>{"HASHED-1"});
        }
    }
}

TEST_F(AdmobControllerTest, WithoutConsentStepOnlyAdaptersThatShouldLoadAreRegistered) {
    InterstitialAdmobData skipped = kInterstitial;
    // Turned off for the interstitial alone; the reward data keeps its default, so the same run
    // shows both outcomes.
    skipped.m_shouldLoad = false;
    auto controller = MakeController(true, skipped);
    controller->OnStart(false, std::nullopt);
    EXPECT_TRUE(rewards.Rewards().empty());  // only once the service has initialised
    // Twelve frames are 0.2 s, enough for the 0.1 s initialisation and the registration after it.
    Settle();
    // That this is the very first line shows that none of the consent steps ran.
    EXPECT_EQ(InfoLines().front(), "admob init done");
    EXPECT_TRUE(interstitials.Interstitials().empty());
    EXPECT_EQ(rewards.Rewards().size(), 1u);
    EXPECT_EQ(controller->Banner(), nullptr);
}

// ---- banner ----

class AdmobBannerTest : public AdmobControllerTest {
protected:
    // Sets the service up before the controller starts, so the fill rate already holds for the
    // first banner load. The refresh every 0.5 s is what lets a test see a second load. The
    // functions are set before OnStart so that they are in place when the first result arrives.
    std::shared_ptr<AdmobController> StartWithBanner(double fillRate, bool shouldShowAds = true) {
        Platform::MobileAdsSimConfig config = sim->Config();
        config.fillRate = fillRate;
        config.bannerRefreshSeconds = 0.5f;
        sim->SetConfig(config);
        auto controller = MakeController(false);
        controller->SetSystemFunc([] { return false; }, [shouldShowAds] { return shouldShowAds; });
        controller->OnStart(false, std::nullopt);
        return controller;
    }
    // Changes the outcome of later loads while the controller runs, and leaves the refresh time as
    // StartWithBanner set it.
    void SetFill(double fillRate) {
        Platform::MobileAdsSimConfig config = sim->Config();
        config.fillRate = fillRate;
        sim->SetConfig(config);
    }
};

TEST_F(AdmobBannerTest, FailureAfterASuccessKeepsTheBanner) {
    auto controller = StartWithBanner(1.0);
    // 24 frames are 0.4 s: enough for 0.1 s of initialisation and 0.1 s of loading, yet less than
    // the 0.5 s to the first refresh.
    Run(2 * kSettle);
    ASSERT_TRUE(controller->BannerLoaded());
    SetFill(0.0);
    // 60 frames are one second, so at least one refresh falls due with nothing to fill it.
    Run(60);  // the next refresh fails
    // Three blanks stand before the id: one from the message and two from the id itself, whose
    // trailing blank and line break are kept as well.
    EXPECT_TRUE(Logged("*****load admob banner  failed : No fill.   android-b \n"));
    EXPECT_NE(controller->Banner(), nullptr);
    EXPECT_TRUE(controller->BannerLoaded());
}

// The counterpart of the test above: the log line is the same, but with no earlier success there
// is nothing worth keeping, and the banner goes.
TEST_F(AdmobBannerTest, FirstLoadFailingDestroysTheBanner) {
    auto controller = StartWithBanner(0.0);
    Run(2 * kSettle);
    EXPECT_TRUE(Logged("*****load admob banner  failed : No fill.   android-b \n"));
    EXPECT_EQ(controller->Banner(), nullptr);
    EXPECT_FALSE(controller->BannerLoaded());
}

// The load succeeds here; it is the second system function, answering false, that makes the
// controller drop the banner.
TEST_F(AdmobBannerTest, LoadedBannerIsDestroyedWhenAdsAreNotWanted) {
    auto controller = StartWithBanner(1.0, false);
    Run(2 * kSettle);
    EXPECT_EQ(controller->Banner(), nullptr);
    EXPECT_FALSE(controller->BannerLoaded());
}

TEST_F(AdmobBannerTest, ShowBannerTogglesOnlyALoadedBanner) {
    auto controller = StartWithBanner(1.0);
    // The controller is initialising at this point and holds no loaded banner, so the request
    // neither toggles nor writes a line. It is not remembered either: the later request has to be
    // made anew.
    controller->ShowBanner(false);  // nothing loaded yet: no line
    EXPECT_FALSE(Logged("toggle admob banner False"));
    Run(2 * kSettle);
    controller->ShowBanner(false);
    EXPECT_FALSE(controller->Banner()->IsVisible());
    controller->ShowBanner(true);
    EXPECT_TRUE(controller->Banner()->IsVisible());
    EXPECT_TRUE(Logged("toggle admob banner False"));
    EXPECT_TRUE(Logged("toggle admob banner True"));
}

}  // namespace
}  // namespace Kestrum::Monetization
