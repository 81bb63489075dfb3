// Rewarded videos from the video-ad service's placement "rewardedVideo": a video watched to the
// end pays its listener once; a skipped one pays nothing.
#pragma once

#include <memory>

#include "kestrum/monetization/ads/core/IReward.h"
#include "kestrum/monetization/ads/videoads/VideoAdAdapter.h"

namespace Kestrum::Monetization {

class VideoAdReward : public VideoAdAdapter, public IReward {
public:
    static constexpr const char* kPlacementId = "rewardedVideo";

    // Initialises the service with adData's game id unless it already runs; log lines go to log,
    // which must outlive the adapter.
    VideoAdReward(const VideoAdData& adData, std::shared_ptr<Platform::VideoAdsSdk> sdk, Platform::Log& log);

    int Order() const override { return m_order; }
    // Frame thread. Remembers listener for the reward, then shows the loaded video (true) or
    // starts a load (false).
    bool ShowReward(IRewardAdListener* listener) override;
    bool IsRewardReady() const override { return IsReady(); }

    IRewardAdListener* Listener() const { return m_listener; }

protected:
    void OnVideoEnded(const std::string& placementId, Platform::VideoAdsShowCompletionState state) override;

private:
    IRewardAdListener* m_listener = nullptr;  // frame thread only
};

}  // namespace Kestrum::Monetization
