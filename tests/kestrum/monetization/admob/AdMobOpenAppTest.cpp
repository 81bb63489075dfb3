// The app-open adapter: the four-hour validity of a loaded ad, showing on the return to the
// foreground, and the manager's bookkeeping around a shown ad.
#include "kestrum/monetization/ads/admob/AdMobOpenApp.h"

#include <gtest/gtest.h>

#include <chrono>

#include "kestrum/monetization/admob/AdmobFixture.h"

namespace Kestrum::Monetization {
namespace {

using namespace std::chrono_literals;

// The log lines expected below name android-o, so the second id is the one in use here.
const OpenAppAdmobData kOpenApp{"ios-o", "android-o", 0, true, false};

class AdMobOpenAppTest : public TestSupport::AdmobFixture {
protected:
    AdOpenAppManager& manager = managers.AddComponent<AdOpenAppManager>();
    // The adapter's clock, which stands still unless a test moves it. Frames run by Settle do not
    // change it, so an ad loaded in Make's wake carries exactly this time.
    std::chrono::system_clock::time_point now{std::chrono::hours(1000)};

    // The manager is initialised before the adapter is added to it. The clock function reads the
    // fixture's member at each call, so adding to now ages an ad that is already loaded; the
    // adapter must therefore not ask the time once the fixture is gone.
    std::shared_ptr<AdMobOpenApp> Make() {
        manager.Init(nullptr);
        auto adapter = AdMobOpenApp::Create(kOpenApp, &manager, sim, log, [this] { return now; });
        manager.Add(adapter);
        return adapter;
    }
};

TEST_F(AdMobOpenAppTest, LoadedAdIsAvailableForFourHours) {
    auto adapter = Make();
    EXPECT_TRUE(adapter->HasOwnAppResumeMethod());
    EXPECT_TRUE(Logged("admob Loading the app open ad."));
    EXPECT_FALSE(adapter->IsAdAvailable());
    Settle();
    EXPECT_TRUE(Logged("admob App open ad loaded with response : simulated response 1 for android-o"));
    EXPECT_EQ(manager.Candidate(), adapter.get());

    // The limit itself is excluded: at 3 h 59 min 59 s the ad is still available, and one second
    // later, at exactly four hours, it is not.
    now += 4h - 1s;
    EXPECT_TRUE(adapter->IsAdAvailable());
    now += 1s;
    EXPECT_FALSE(adapter->IsAdAvailable());
    // Asking for an expired ad leaves an error line and opens no view.
    adapter->ShowOpenApp();
    EXPECT_TRUE(LoggedError("App open ad is not ready yet."));
    EXPECT_EQ(sim->ShowingView(), nullptr);
}

TEST_F(AdMobOpenAppTest, ReturnToTheForegroundShowsTheAdAndItsCloseReloads) {
    auto adapter = Make();
    Settle();
    // Losing and regaining focus stands for a trip to the background. No show call is made by the
    // test; the adapter reacts to the state change by itself once the frames of Settle have run.
    world->NotifyFocus(false);
    world->NotifyFocus(true);
    Settle();
    EXPECT_TRUE(Logged("admob open app App State is Background"));
    EXPECT_TRUE(Logged("admob open app App State is Foreground"));
    EXPECT_TRUE(Logged("Showing app open ad."));
    ASSERT_NE(sim->ShowingView(), nullptr);
    EXPECT_TRUE(manager.IsShowing());
    EXPECT_TRUE(Logged("admob App open ad full screen content opened."));
    EXPECT_TRUE(Logged("admob App open ad recorded an impression."));
    EXPECT_TRUE(Logged("admob App open ad paid 250 USD."));

    // Counted while the ad is on screen, so the one extra request found below belongs to the
    // close.
    const int loads = sim->LoadRequests();
    FinishShownAd(true);
    Settle();
    EXPECT_TRUE(Logged("admob App open ad full screen content closed."));
    EXPECT_FALSE(manager.IsShowing());
    EXPECT_EQ(sim->LoadRequests(), loads + 1);
    EXPECT_TRUE(adapter->IsAdAvailable());
}

TEST_F(AdMobOpenAppTest, FailureToOpenIsAnErrorFollowedByAReload) {
    // Loading still succeeds with this setting, so the adapter has an ad to show and the failure
    // comes from opening it.
    WithConfig([](Platform::MobileAdsSimConfig& c) { c.showFailure = true; });
    auto adapter = Make();
    Settle();
    // Taken after the first load, which makes the difference of one below the reload that follows
    // the failed opening.
    const int loads = sim->LoadRequests();
    adapter->ShowOpenApp();
    Settle();
    EXPECT_TRUE(LoggedError("admob App open ad failed to open full screen content with error : The ad failed to open."));
    EXPECT_EQ(sim->LoadRequests(), loads + 1);
}

}  // namespace
}  // namespace Kestrum::Monetization
