// Which video adapters the game's settings create, and how they meet the ad managers: at once,
// while the other service's adapters join only after that service has started.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VideoAdsFixture.h"
#include "kestrum/monetization/FakeAdapters.h"
#include "kestrum/monetization/ads/core/AdInterstitialManager.h"
#include "kestrum/monetization/ads/core/AdRewardManager.h"
#include "kestrum/monetization/ads/videoads/VideoAdsFactory.h"
#include "platform/config/Settings.h"

namespace {

using Kestrum::Monetization::AdInterstitialManager;
using Kestrum::Monetization::AdRewardManager;
using Kestrum::Monetization::VideoAdData;
using Kestrum::Monetization::VideoAdsFactory;

// Checks which adapters the factory hands out for given settings and how the ad managers treat
// them next to fake adapters of another service. SetUp only creates the video service; it is an
// adapter that sets it going. The fakes write their names to a shared journal when shown, so the
// journal tells who served and in what order. Further tests cover reading the settings and an
// adapter built without a service.
class VideoAdsFactoryTest : public TestSupport::VideoAdsFixture {
protected:
    void SetUp() override { StartService(); }
};

TEST_F(VideoAdsFactoryTest, CreatesOnlyTheAdaptersTheSettingsAskFor) {
    // The data takes the iOS id, the Android id, the show order and the load flag. The Android id
    // is the one in force here, so emptying it alone is enough to lose the interstitial.
    const struct {
        const char* name;
        VideoAdData data;
        bool reward;
        bool interstitial;
    } cases[] = {
        {"both on", VideoAdData("ios", "android", 0, true), true, true},
        {"flag off", VideoAdData("ios", "android", 0, false), false, false},
        // Only the interstitial checks the game id; a reward without one fails to start the service.
        {"empty Android id", VideoAdData("ios", "", 0, true), true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VideoAdsFactory::CreateReward(c.data, sdk, log) != nullptr, c.reward) << c.name;
        EXPECT_EQ(VideoAdsFactory::CreateInterstitial(c.data, sdk, log) != nullptr, c.interstitial) << c.name;
    }
}

TEST_F(VideoAdsFactoryTest, WithBothVideoFlagsOffOnlyTheOtherServiceServes) {
    auto journal = TestSupport::NewAdJournal();
    AdInterstitialManager& interstitials = world->CreateObject("Interstitials").AddComponent<AdInterstitialManager>();
    AdRewardManager& rewards = world->CreateObject("Rewards").AddComponent<AdRewardManager>();
    // With an interval of 0 the first AddInterval already attempts an ad, so one call is enough
    // further down.
    interstitials.Init(0);
    VideoAdData off = Data();
    off.m_shouldLoad = false;
    // With the flag off the factory returns null, and the managers must drop it rather than list
    // it.
    rewards.Add(VideoAdsFactory::CreateReward(off, sdk, log));
    interstitials.Add(VideoAdsFactory::CreateInterstitial(off, sdk, log));
    EXPECT_TRUE(rewards.Rewards().empty());
    EXPECT_TRUE(interstitials.Interstitials().empty());
    Seconds(1.0f);
    EXPECT_FALSE(sdk->IsInitialized());  // nobody started the video service

    rewards.Add(std::make_shared<TestSupport::FakeReward>("admob reward", 0, true, journal));
    interstitials.Add(std::make_shared<TestSupport::FakeInterstitial>("admob interstitial", 0, true, journal));
    rewards.Show(&rewards);
    interstitials.AddInterval();
    EXPECT_EQ(*journal, (std::vector<std::string>{"admob reward", "admob interstitial"}));
}

TEST_F(VideoAdsFactoryTest, BeforeTheOtherServiceStartsOnlyTheVideoInterstitialCanServe) {
    auto journal = TestSupport::NewAdJournal();
    AdInterstitialManager& interstitials = world->CreateObject("Interstitials").AddComponent<AdInterstitialManager>();
    // An interval of 2 lets two reports pass and attempts on the third.
    interstitials.Init(2);
    // Show order 1 ranks this adapter behind the fake added later with order 0, although it joins
    // first.
    auto video = VideoAdsFactory::CreateInterstitial(Data(1), sdk, log);
    interstitials.Add(video);
    Seconds(1.0f);

    // Scene reports 1 to 3 fall before the other service has started: the third attempt is the
    // video service's.
    for (int report = 1; report <= 3; ++report) interstitials.AddInterval();
    Seconds(0.1f);
    EXPECT_TRUE(sdk->IsShowing());
    EXPECT_TRUE(journal->empty());
    // Outlasts the 3 s video, so the next cycle does not start while it is still showing.
    Seconds(4.0f);

    // The other service registers its adapter, ranked first, once it has started.
    interstitials.Add(std::make_shared<TestSupport::FakeInterstitial>("admob", 0, true, journal));
    sink.Clear();
    // Reports 4 and 5 count and report 6 attempts. Order 0 is tried before order 1 and serves, so
    // the video adapter is not even asked.
    for (int report = 4; report <= 6; ++report) interstitials.AddInterval();
    EXPECT_EQ(*journal, std::vector<std::string>{"admob"});
    EXPECT_FALSE(Logged("vantor ads : try show vantor interstitial ads"));
}

TEST(VideoAdDataTest, ReadsItsSettingsAndKeepsTheFallbackForMissingKeys) {
    Platform::Settings settings(Platform::Settings::Json::parse(R"({"ads": {"reward_video": {
        "game_id_android": "123", "show_order": 2, "should_load": true}}})"));
    // The JSON has no iOS id, so "ios" comes from the fallback, while the order goes from 0 to 2
    // and the flag from false to true.
    const VideoAdData data = VideoAdData::FromSettings(settings, "ads.reward_video", VideoAdData("ios", "", 0, false));
    EXPECT_EQ(data.m_gameIdIOS, "ios");
    EXPECT_EQ(data.GameId(), "123");
    EXPECT_EQ(data.m_showOrder, 2);
    EXPECT_TRUE(data.m_shouldLoad);
}

}  // namespace

namespace {

TEST_F(VideoAdsFactoryTest, AnAdapterWithoutAServiceReportsItAndNeverShows) {
    // The error is written by the constructor, before any show is requested.
    Kestrum::Monetization::VideoAdReward reward(Data(), nullptr, log);
    EXPECT_EQ(Errors(), std::vector<std::string>{"vantor ads : no video ad service for placement rewardedVideo"});
    EXPECT_FALSE(reward.ShowReward(nullptr));
    // A stray completion with neither service nor listener must be harmless, also when the frames
    // below process it.
    reward.OnShowComplete("rewardedVideo", Platform::VideoAdsShowCompletionState::Completed);
    Seconds(0.5f);
    EXPECT_FALSE(reward.IsReady());
}

}  // namespace
