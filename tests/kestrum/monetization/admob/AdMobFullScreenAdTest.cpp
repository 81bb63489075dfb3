// The interstitial and rewarded adapters: show requests before and after a load, reloading
// after a close, and rewards that come from the service's thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "kestrum/monetization/ads/admob/AdMobInterstitial.h"
#include "kestrum/monetization/ads/admob/AdMobReward.h"
#include "kestrum/monetization/FakeAdapters.h"
#include "kestrum/monetization/admob/AdmobFixture.h"

namespace Kestrum::Monetization {
namespace {

const InterstitialAdmobData kInterstitial{"ios-i", "android-i", 0, true, false};
const RewardAdmobData kReward{"ios-r", "android-r", 0, true, false};

using AdMobInterstitialTest = TestSupport::AdmobFixture;

TEST_F(AdMobInterstitialTest, ShowBeforeTheFirstLoadAnswersFalseAndLoadsAgain) {
    auto adapter = AdMobInterstitial::Create(kInterstitial, sim, log);
    EXPECT_EQ(sim->LoadRequests(), 1);
    EXPECT_FALSE(adapter->ShowInterstitial());
    EXPECT_EQ(sim->LoadRequests(), 2);
    EXPECT_TRUE(Logged("****** try show admob interstitial ads : android-i"));
    EXPECT_FALSE(Logged("show admob ads"));
    EXPECT_EQ(sim->ShowingView(), nullptr);

    // Both loads answer; the adapter holds one ad and shows it.
    Settle();
    EXPECT_EQ(sink.Count(Platform::LogLevel::Info), 3u);  // the try line and two loaded lines
    EXPECT_TRUE(Logged("Interstitial ad loaded with response : simulated response 2 for android-i"));
    EXPECT_TRUE(adapter->ShowInterstitial());
    EXPECT_TRUE(Logged("show admob ads"));
    EXPECT_NE(sim->ShowingView(), nullptr);
}

TEST_F(AdMobInterstitialTest, ClosedAdIsReplacedByANewLoad) {
    auto adapter = AdMobInterstitial::Create(kInterstitial, sim, log);
    Settle();
    ASSERT_TRUE(adapter->ShowInterstitial());
    const int loadsBeforeClose = sim->LoadRequests();
    FinishShownAd(true);
    Run(2);  // the closed event reaches the adapter, which destroys the shown ad and loads anew
    EXPECT_FALSE(adapter->HasAd());
    Settle();
    EXPECT_EQ(sim->LoadRequests(), loadsBeforeClose + 1);
    EXPECT_TRUE(adapter->HasAd());
    EXPECT_TRUE(adapter->ShowInterstitial());
}

TEST_F(AdMobInterstitialTest, FailedLoadIsAnErrorAndTheManagerMovesOnToTheNextAdapter) {
    WithConfig([](Platform::MobileAdsSimConfig& c) { c.loadFailure = Platform::SimLoadFailure::Network; });
    auto adapter = AdMobInterstitial::Create(kInterstitial, sim, log);
    Settle();
    EXPECT_TRUE(LoggedError("interstitial ad failed to load an ad with error : Network error."));
    EXPECT_FALSE(adapter->HasAd());

    auto journal = std::make_shared<std::vector<std::string>>();
    auto fallback = std::make_shared<TestSupport::FakeInterstitial>("video", 5, true, journal);
    interstitials.Init(0);
    interstitials.Add(adapter);
    interstitials.Add(fallback);
    interstitials.AddInterval();
    EXPECT_EQ(*journal, std::vector<std::string>{"video"});
    EXPECT_EQ(sim->LoadRequests(), 2);
}

// ---- rewarded ----

using AdMobRewardTest = TestSupport::AdmobFixture;

TEST_F(AdMobRewardTest, WatchedVideoRewardsOnceThroughTheManagerAndReloads) {
    rewards.Add(AdMobReward::Create(kReward, sim, log));
    TestSupport::CountingListener listener;
    rewards.Show(&listener);  // nothing loaded yet
    EXPECT_EQ(sim->ShowingView(), nullptr);
    Settle();
    EXPECT_TRUE(Logged("Rewarded ad loaded with response : simulated response 2 for android-r"));

    rewards.Show(&listener);
    ASSERT_NE(sim->ShowingView(), nullptr);
    const int loads = sim->LoadRequests();
    FinishShownAd(true);
    Settle();
    EXPECT_EQ(listener.rewards, 1);
    EXPECT_EQ(sim->LoadRequests(), loads + 1);
    Run(30);
    EXPECT_EQ(listener.rewards, 1);
}

TEST_F(AdMobRewardTest, SkippedVideoEarnsNothing) {
    auto adapter = AdMobReward::Create(kReward, sim, log);
    rewards.Add(adapter);
    Settle();
    TestSupport::CountingListener listener;
    rewards.Show(&listener);
    Run(10);  // part of the countdown
    FinishShownAd(false);
    Run(30);
    EXPECT_EQ(listener.rewards, 0);
    EXPECT_TRUE(adapter->HasAd());  // the next video has loaded
}

TEST_F(AdMobRewardTest, FailedLoadGoesToTheOrdinaryLog) {
    WithConfig([](Platform::MobileAdsSimConfig& c) { c.fillRate = 0.0; });
    auto adapter = AdMobReward::Create(kReward, sim, log);
    Settle();
    EXPECT_TRUE(Logged("Rewarded ad failed to load an ad with error : No fill."));
    EXPECT_TRUE(Errors().empty());
    EXPECT_FALSE(adapter->ShowReward(&rewards));
}

// The service calls back on its own thread: the reward arrives there and is only recorded; the
// requester hears of it from the frame update, and the adapter's own work runs on the frame
// thread too.
class ThreadRecordingListener : public IRewardAdListener {
public:
    void OnRewarded() override {
        calls.fetch_add(1);
        onFrameThread = std::this_thread::get_id() == frameThread;
    }
    std::thread::id frameThread = std::this_thread::get_id();
    std::atomic<int> calls{0};
    std::atomic<bool> onFrameThread{false};
};

TEST_F(AdMobRewardTest, ServiceThreadOnlyRecordsTheRewardForTheFrameThread) {
    auto adapter = AdMobReward::Create(kReward, sim, log);
    rewards.Add(adapter);
    ThreadRecordingListener requester;
    rewards.Show(&requester);  // nothing loaded yet: the requester is remembered for the reward
    Settle();

    // Stands between the adapter and the manager to see which thread reports.
    class Spy : public IRewardAdListener {
    public:
        explicit Spy(AdRewardManager& manager_) : manager(manager_) {}
        void OnRewarded() override {
            fromServiceThread = std::this_thread::get_id() != frameThread;
            manager.OnRewarded();
        }
        AdRewardManager& manager;
        std::thread::id frameThread = std::this_thread::get_id();
        std::atomic<bool> fromServiceThread{false};
    } spy(rewards);

    ASSERT_TRUE(adapter->ShowReward(&spy));
    FinishShownAd(true);
    Settle();
    EXPECT_TRUE(spy.fromServiceThread);
    EXPECT_EQ(requester.calls.load(), 1);
    EXPECT_TRUE(requester.onFrameThread);
}

}  // namespace
}  // namespace Kestrum::Monetization
