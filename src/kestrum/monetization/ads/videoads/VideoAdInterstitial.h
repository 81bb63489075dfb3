// Interstitials from the video-ad service's placement "video".
#pragma once

#include <memory>

#include "kestrum/monetization/ads/core/IInterstitial.h"
#include "kestrum/monetization/ads/videoads/VideoAdAdapter.h"

namespace Kestrum::Monetization {

class VideoAdInterstitial : public VideoAdAdapter, public IInterstitial {
public:
    static constexpr const char* kPlacementId = "video";

    // Initialises the service with adData's game id unless it already runs; log lines go to log,
    // which must outlive the adapter.
    VideoAdInterstitial(const VideoAdData& adData, std::shared_ptr<Platform::VideoAdsSdk> sdk, Platform::Log& log);

    int Order() const override { return m_order; }
    // Frame thread. True when the loaded video has been asked to show; otherwise a load starts
    // and the manager moves on to the next adapter.
    bool ShowInterstitial() override { return ShowLoadedAd(); }
};

}  // namespace Kestrum::Monetization
