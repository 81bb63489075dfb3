// The video service's interstitial adapter: starting the service, keeping its placement loaded,
// answering show requests by readiness, and its exact log lines on every failure.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VideoAdsFixture.h"
#include "kestrum/monetization/FakeAdapters.h"
#include "kestrum/monetization/ads/core/AdInterstitialManager.h"
#include "kestrum/monetization/ads/videoads/VideoAdInterstitial.h"
#include "kestrum/monetization/ads/videoads/VideoAdReward.h"

namespace {

using Kestrum::Monetization::AdInterstitialManager;
using Kestrum::Monetization::VideoAdAdapter;
using Kestrum::Monetization::VideoAdInterstitial;
using Kestrum::Monetization::VideoAdReward;

class VideoAdInterstitialTest : public TestSupport::VideoAdsFixture {
protected:
    // Making the adapter is enough to begin starting the service; there is no separate start call,
    // and the first log line comes from construction.
    std::shared_ptr<VideoAdInterstitial> NewInterstitial(int order = 0) {
        return std::make_shared<VideoAdInterstitial>(Data(order), sdk, log);
    }
};

TEST_F(VideoAdInterstitialTest, StartsTheServiceAndLoadsItsPlacementOnceItRuns) {
    StartService();
    auto adapter = NewInterstitial(3);
    EXPECT_EQ(adapter->Order(), 3);
    // No time has passed since construction, so the start is announced but not yet completed, and
    // no load has been tried.
    EXPECT_EQ(Infos(), std::vector<std::string>{"vantor ads : init interstitial ads"});
    EXPECT_FALSE(adapter->IsReady());

    Seconds(1.0f);
    EXPECT_EQ(Infos(), (std::vector<std::string>{"vantor ads : init interstitial ads",
                                                 "vantor ads : init interstitial ads completed",
                                                 "vantor ads : try to load vantor interstitial ads"}));
    EXPECT_TRUE(adapter->IsReady());

    sink.Clear();
    // A second request for a loaded placement still writes its try line, then reports that there
    // is nothing to do. The expected text matches the adapter's spelling letter for letter, so a
    // change on either side must be made on both.
    adapter->LoadAd();
    EXPECT_EQ(Infos(), (std::vector<std::string>{"vantor ads : try to load vantor interstitial ads",
                                                 "vantor ads : vantor interstitial ads is alreay loaded"}));
}

TEST_F(VideoAdInterstitialTest, AnAdapterMadeWhileTheServiceRunsWaitsForTheFirstShowRequestToLoad) {
    StartService();
    auto interstitial = NewInterstitial();
    // The first adapter brings the service up during this second. The reward adapter is made after
    // that, too late to hear of the start.
    Seconds(1.0f);
    sink.Clear();

    auto reward = std::make_shared<VideoAdReward>(Data(), sdk, log);
    Seconds(1.0f);
    // Silence is the point: the late adapter writes no start line and begins no load of its own
    // accord.
    EXPECT_TRUE(Infos().empty());
    EXPECT_FALSE(reward->IsReady());

    // The request is refused but sets off the load, so the adapter is ready one second later. A
    // null listener will do, since no video plays.
    EXPECT_FALSE(reward->ShowReward(nullptr));
    EXPECT_EQ(Infos(), (std::vector<std::string>{"vantor ads : try show vantor rewarded ads",
                                                 "vantor ads : try to load rewarded ads"}));
    Seconds(1.0f);
    EXPECT_TRUE(reward->IsReady());
}

// Both adapters exist before the service has started, unlike in the test above, so both receive
// the report and load without a show request.
TEST_F(VideoAdInterstitialTest, TwoAdaptersMadeTogetherBothHearTheServiceStart) {
    StartService();
    auto interstitial = NewInterstitial();
    auto reward = std::make_shared<VideoAdReward>(Data(), sdk, log);
    Seconds(1.0f);
    EXPECT_TRUE(Logged("vantor ads : init interstitial ads completed"));
    EXPECT_TRUE(Logged("vantor ads : init rewarded ads complete"));
    EXPECT_TRUE(interstitial->IsReady());
    EXPECT_TRUE(reward->IsReady());
}

TEST_F(VideoAdInterstitialTest, AShowRequestBeforeTheLoadLetsTheManagerAskTheNextAdapterInTheSameCall) {
    StartService();
    auto journal = TestSupport::NewAdJournal();
    AdInterstitialManager& manager = world->CreateObject("Ads").AddComponent<AdInterstitialManager>();
    manager.Init(0);
    // Order 0 against the fake's 1 puts the video adapter first in line; the fake is reached
    // because the video adapter answers false.
    auto video = NewInterstitial(0);
    manager.Add(video);
    manager.Add(std::make_shared<TestSupport::FakeInterstitial>("admob", 1, true, journal));
    // Removes the line written on construction, so the list below holds what the show request
    // alone caused.
    sink.Clear();

    manager.Show();
    // No time passes between Show and this check, so the second adapter was asked within the same
    // call and not on a later retry.
    EXPECT_EQ(*journal, std::vector<std::string>{"admob"});
    EXPECT_EQ(Infos(), (std::vector<std::string>{"vantor ads : try show vantor interstitial ads",
                                                 "vantor ads : try to load vantor interstitial ads"}));
}

TEST_F(VideoAdInterstitialTest, AfterAShowStartsItAnswersFalseUntilTheNextAdHasLoaded) {
    StartService();
    auto adapter = NewInterstitial();
    Seconds(1.0f);
    ASSERT_TRUE(adapter->ShowInterstitial());
    // A tenth of a second lets the video start. From then on the adapter has used up its ad and
    // refuses until the next one has loaded.
    Seconds(0.1f);
    ASSERT_TRUE(sdk->IsShowing());
    EXPECT_FALSE(adapter->IsReady());
    EXPECT_FALSE(adapter->ShowInterstitial());

    // The next video loads while this one still plays; the interstitial takes no part in its end.
    Seconds(0.6f);
    EXPECT_TRUE(adapter->IsReady());
    // Long enough for the video to end. The ad that loaded during playback is still held and can
    // be shown at once.
    Seconds(3.0f);
    EXPECT_FALSE(sdk->IsShowing());
    EXPECT_TRUE(adapter->ShowInterstitial());
}

// A report of a loaded ad counts only for the adapter's own placement, in any letter case.
TEST_F(VideoAdInterstitialTest, ALoadedReportForAnotherPlacementLeavesTheAdapterNotReady) {
    sim.initLatencySeconds = 100.0;  // no load of the service's own gets in the way
    StartService();
    auto interstitial = NewInterstitial();
    auto reward = std::make_shared<VideoAdReward>(Data(), sdk, log);
    // The rows run in order on the same two adapters, and readiness stays once it is set. The
    // reports that must change nothing therefore come before the matching one for the same
    // adapter; moved below it, they would find the adapter ready and fail.
    const struct {
        VideoAdAdapter* adapter;
        const char* reported;
        bool ready;
    } cases[] = {
        {interstitial.get(), "rewardedVideo", false}, {interstitial.get(), "video2", false},
        {reward.get(), "video", false},               {interstitial.get(), "VIDEO", true},
        {reward.get(), "REWARDEDvideo", true},
    };
    for (const auto& c : cases) {
        // The report is made by hand, which is why the service's own start is pushed back to 100 s
        // above.
        c.adapter->OnAdLoaded(c.reported);
        EXPECT_EQ(c.adapter->IsReady(), c.ready) << c.adapter->PlacementId() << " told of " << c.reported;
    }
}

// One row of the failure table: what to break, which of the two adapters to use and the exact line
// expected.
struct FailureCase {
    const char* name;
    // Receives the service settings and the game id by reference and changes whichever of them
    // causes the failure.
    std::function<void(Platform::VideoAdsSimSettings&, std::string& gameId)> setUp;
    bool reward;
    std::string line;
};

class VideoAdFailureLinesTest : public TestSupport::VideoAdsFixture, public ::testing::WithParamInterface<FailureCase> {};

// Every failure is one exact line on the ordinary log, and the player never hears of it.
TEST_P(VideoAdFailureLinesTest, WritesItsLine) {
    const FailureCase& c = GetParam();
    std::string gameId = "5550001";
    // Runs before the service is started and the adapter made, since both take their values from
    // what is changed here.
    c.setUp(sim, gameId);
    StartService();
    std::shared_ptr<VideoAdAdapter> adapter;
    // The two adapters have show calls of different names and parameters, so the call is wrapped
    // here and the steps below can be the same for both. The wrapper shares ownership of its
    // adapter.
    std::function<bool()> show;
    if (c.reward) {
        auto reward = std::make_shared<VideoAdReward>(Data(0, gameId), sdk, log);
        show = [reward] { return reward->ShowReward(nullptr); };
        adapter = reward;
    } else {
        auto interstitial = std::make_shared<VideoAdInterstitial>(Data(0, gameId), sdk, log);
        show = [interstitial] { return interstitial->ShowInterstitial(); };
        adapter = interstitial;
    }
    // The first second brings out failures of starting and loading; the show request and the
    // second after it bring out failures of playing.
    Seconds(1.0f);
    // The answer is ignored because it depends on the case: a video that fails to play was still
    // accepted, so the answer there is true.
    show();
    Seconds(1.0f);
    // A mismatch prints the info lines that were written, which shows at once whether the text
    // differs or the failure did not happen.
    EXPECT_TRUE(Logged(c.line)) << ::testing::PrintToString(Infos());
    EXPECT_TRUE(Errors().empty());
}

// The name of a row becomes part of its test name, so it has to be unique and made of letters,
// digits or underscores. The empty game id is the one failure that comes from the adapter's data;
// the others come from the service settings.
INSTANTIATE_TEST_SUITE_P(
    BothAdapters, VideoAdFailureLinesTest,
    ::testing::Values(
        FailureCase{"InterstitialInit", [](auto&, std::string& id) { id.clear(); }, false,
                    "vantor ads : vantor interstitial ads init failed the game id is empty"},
        FailureCase{"RewardInit", [](auto& s, std::string&) { s.initFails = true; }, true,
                    "vantor ads : vantor rewarded ads init failed the service could not start"},
        FailureCase{"InterstitialNoFill", [](auto& s, std::string&) { s.fillRate = 0.0; }, false,
                    "vantor ads : vantor interstitial ads failed to load no ad to fill placement video"},
        FailureCase{"RewardNoFill", [](auto& s, std::string&) { s.fillRate = 0.0; }, true,
                    "vantor ads : rewarded failed to load no ad to fill placement rewardedVideo"},
        FailureCase{"InterstitialShow", [](auto& s, std::string&) { s.showFailureRate = 1.0; }, false,
                    "vantor ads : Error showing interstitial vantor Ad Unit video: VideoPlayerError - the video could not be played"},
        FailureCase{"RewardShow", [](auto& s, std::string&) { s.showFailureRate = 1.0; }, true,
                    "vantor ads : Error showing rewarded Ad Unit rewardedVideo: VideoPlayerError - the video could not be played"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoAdInterstitialTest, AFailedShowStartsTheNextLoad) {
    sim.showFailureRate = 1.0;
    StartService();
    auto adapter = NewInterstitial();
    Seconds(1.0f);
    // True means that the service accepted the request, not that the video played; the failure is
    // reported afterwards.
    ASSERT_TRUE(adapter->ShowInterstitial());  // the service was ready; the video then fails to play
    Seconds(0.1f);
    // The failed show has used up the ad, so the adapter is not ready although nothing is on
    // screen.
    EXPECT_FALSE(adapter->IsReady());
    EXPECT_FALSE(sdk->IsShowing());
    // The setting spoils playing and not loading, so the load begun after the failure succeeds
    // without another show request.
    Seconds(1.0f);
    EXPECT_TRUE(adapter->IsReady());
}

}  // namespace
