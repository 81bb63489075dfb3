// The service's reports arriving on other threads: there they only record readiness; log lines,
// loads and rewards follow on the frame thread, and an adapter that has gone is left alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "VideoAdsFixture.h"
#include "kestrum/monetization/ads/videoads/VideoAdInterstitial.h"
#include "kestrum/monetization/ads/videoads/VideoAdReward.h"

namespace {

using Kestrum::Monetization::IRewardAdListener;
using Kestrum::Monetization::VideoAdInterstitial;
using Kestrum::Monetization::VideoAdReward;
using Platform::VideoAdsShowCompletionState;

// Calls the adapters' service callbacks from worker threads and checks that log lines and rewards
// appear only once the frame thread runs again. The usual path is to let the service start and
// load, report from other threads, join them, see no effect, then tick the world and look for it.
// The listener counts payments and keeps the thread of each, so a test can tell how often and
// where a reward arrived. The last test leaves the reporting to the simulated service.
constexpr int kThreads = 4;
constexpr int kReportsPerThread = 50;

class FrameThreadListener : public IRewardAdListener {
public:
    // Neither member has a lock, so reading them from the test relies on rewards arriving on the
    // frame thread.
    void OnRewarded() override {
        ++rewards;
        threads.push_back(std::this_thread::get_id());
    }
    int rewards = 0;
    std::vector<std::thread::id> threads;
};

class VideoAdThreadsTest : public TestSupport::VideoAdsFixture {
protected:
    // Runs the same callable on all threads at once, 4 x 50 = 200 calls, so it must bear
    // concurrent use. Joining before the return keeps the captured reference valid and lets the
    // caller check results without a race.
    template <class Report>
    static void FromThreads(Report report) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&report] {
                for (int i = 0; i < kReportsPerThread; ++i) report();
            });
        for (std::thread& thread : threads) thread.join();
    }
};

TEST_F(VideoAdThreadsTest, ReportsFromOtherThreadsWriteNothingUntilTheFrameThreadRuns) {
    StartService();
    auto adapter = std::make_shared<VideoAdInterstitial>(Data(), sdk, log);
    Seconds(1.0f);
    sink.Clear();

    FromThreads([&adapter] {
        adapter->OnAdFailedToLoad("video", Platform::VideoAdsLoadError::NoFill, "none");
        adapter->OnShowFailure("video", Platform::VideoAdsShowError::NotReady, "late");
        adapter->OnAdLoaded("video");
        adapter->OnShowClick("video");
    });
    EXPECT_TRUE(sink.Entries().empty());

    // Zero seconds still gives one frame, ceil(0 / 0.05) + 1 = 1, which is enough to drain what
    // the threads queued.
    Seconds(0.0f);
    const int reports = kThreads * kReportsPerThread;
    int failedLoads = 0, failedShows = 0;
    for (const std::string& line : Infos()) {
        // Each exact match adds 1, so a total of 200 shows that no report was lost, doubled or
        // merged.
        failedLoads += line == "vantor ads : vantor interstitial ads failed to load none";
        failedShows += line == "vantor ads : Error showing interstitial vantor Ad Unit video: NotReady - late";
    }
    EXPECT_EQ(failedLoads, reports);
    EXPECT_EQ(failedShows, reports);
}

TEST_F(VideoAdThreadsTest, CompletionsFromManyThreadsPayOnceOnTheFrameThread) {
    StartService();
    auto adapter = std::make_shared<VideoAdReward>(Data(), sdk, log);
    Seconds(1.0f);
    FrameThreadListener listener;
    // One request stands against the 200 completions that follow, so only one of them may pay.
    adapter->ShowReward(&listener);

    FromThreads([&adapter] { adapter->OnShowComplete("rewardedVideo", VideoAdsShowCompletionState::Completed); });
    EXPECT_EQ(listener.rewards, 0);
    Seconds(0.0f);
    EXPECT_EQ(listener.rewards, 1);
    EXPECT_EQ(listener.threads, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST_F(VideoAdThreadsTest, AnAdapterThatHasGoneHearsNothingOfLateReports) {
    StartService();
    auto adapter = std::make_shared<VideoAdReward>(Data(), sdk, log);
    // Its initialisation is still pending in the service, and reports are queued for it.
    std::thread([&adapter] {
        adapter->OnInitializationComplete();
        adapter->OnShowComplete("rewardedVideo", VideoAdsShowCompletionState::Completed);
    }).join();
    // No frame has run since the adapter was made, so both its start and the queued reports are
    // still open when the test lets go of it.
    adapter.reset();
    sink.Clear();
    Seconds(1.0f);
    EXPECT_TRUE(sink.Entries().empty());
}

// Through the service's own thread, end to end: the reward still reaches the frame thread.
TEST_F(VideoAdThreadsTest, TheServiceReportsFromItsOwnThread) {
    StartService();
    auto adapter = std::make_shared<VideoAdReward>(Data(), sdk, log);
    // Covers the simulated 0.2 s start and 0.5 s load, so ShowReward below finds a video ready.
    Seconds(1.0f);
    FrameThreadListener listener;
    ASSERT_TRUE(adapter->ShowReward(&listener));
    Seconds(3.5f);
    EXPECT_EQ(listener.threads, std::vector<std::thread::id>{std::this_thread::get_id()});
}

}  // namespace
