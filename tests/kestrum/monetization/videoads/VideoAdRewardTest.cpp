// The video service's rewarded adapter: a video watched to the end pays once, through the reward
// manager's hand-over on the frame thread; a skipped or undetermined one pays nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VideoAdsFixture.h"
#include "kestrum/monetization/ads/core/AdRewardManager.h"
#include "kestrum/monetization/ads/videoads/VideoAdReward.h"
#include "platform/ads/VideoAdsView.h"

namespace {

using Kestrum::Monetization::AdRewardManager;
using Kestrum::Monetization::IRewardAdListener;
using Kestrum::Monetization::VideoAdReward;
using Platform::VideoAdsShowCompletionState;

class CountingListener : public IRewardAdListener {
public:
    void OnRewarded() override { ++rewards; }
    int rewards = 0;
};

class VideoAdRewardTest : public TestSupport::VideoAdsFixture {
protected:
    AdRewardManager* manager = nullptr;
    std::shared_ptr<VideoAdReward> adapter;
    CountingListener hints;

    // The service, a reward manager with the video adapter, and a loaded video.
    void StartLoaded() {
        StartService();
        manager = &world->CreateObject("Ads").AddComponent<AdRewardManager>();
        adapter = std::make_shared<VideoAdReward>(Data(), sdk, log);
        manager->Add(adapter);
        Run(1.0f);
        ASSERT_TRUE(adapter->IsReady());
    }
    // Frame time for the world and the manager, as the ad system gives it.
    void Run(float seconds) {
        Seconds(seconds, [this] { manager->UpdateAdManager(kFrame); });
    }
};

TEST_F(VideoAdRewardTest, AVideoWatchedToTheEndPaysOnce) {
    StartLoaded();
    manager->Show(&hints);
    Run(0.1f);
    ASSERT_TRUE(sdk->IsShowing());
    EXPECT_EQ(adapter->Listener(), manager);

    Run(3.5f);
    EXPECT_FALSE(sdk->IsShowing());
    EXPECT_TRUE(Logged("vantor ads Rewarded Ad Completed"));
    EXPECT_EQ(hints.rewards, 1);
    EXPECT_EQ(adapter->Listener(), nullptr);

    // A second completion report without a new request pays nobody.
    adapter->OnShowComplete("rewardedVideo", VideoAdsShowCompletionState::Completed);
    Run(0.5f);
    EXPECT_EQ(hints.rewards, 1);

    // The next video loaded while the first played, and pays again.
    manager->Show(&hints);
    Run(3.6f);
    EXPECT_EQ(hints.rewards, 2);
}

TEST_F(VideoAdRewardTest, ASkippedVideoPaysNothing) {
    sim.viewerSkips = true;
    StartLoaded();
    manager->Show(&hints);
    Run(1.5f);
    EXPECT_FALSE(sdk->IsShowing());
    Run(1.0f);
    EXPECT_EQ(hints.rewards, 0);
    EXPECT_FALSE(Logged("vantor ads Rewarded Ad Completed"));
}

TEST_F(VideoAdRewardTest, AVideoClosedBeforeItsEndPaysNothing) {
    StartLoaded();
    manager->Show(&hints);
    Run(0.5f);
    Platform::VideoAdsView* view = sdk->ShownView();
    ASSERT_NE(view, nullptr);
    world->Destroy(view->Owner());
    Run(1.0f);
    EXPECT_FALSE(sdk->IsShowing());
    EXPECT_EQ(hints.rewards, 0);
}

// Only the rewarded placement, spelt exactly, watched to the end, pays.
TEST_F(VideoAdRewardTest, OnlyACompletedRewardedPlacementPays) {
    StartLoaded();
    const struct {
        const char* placement;
        VideoAdsShowCompletionState state;
        int rewards;
    } cases[] = {
        {"rewardedVideo", VideoAdsShowCompletionState::Skipped, 0},
        {"rewardedVideo", VideoAdsShowCompletionState::Failed, 0},
        {"RewardedVideo", VideoAdsShowCompletionState::Completed, 0},
        {"video", VideoAdsShowCompletionState::Completed, 0},
        {"rewardedVideo", VideoAdsShowCompletionState::Completed, 1},
    };
    for (const auto& c : cases) {
        CountingListener listener;
        adapter->ShowReward(&listener);
        adapter->OnShowComplete(c.placement, c.state);
        Run(0.1f);
        EXPECT_EQ(listener.rewards, c.rewards) << c.placement << " " << Platform::ToString(c.state);
        world->Destroy(sdk->ShownView()->Owner());
        Run(1.0f);
    }
}

}  // namespace
