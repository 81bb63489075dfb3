// Creates the video-ad service's adapters from their settings, by the game's rules for when each
// one is wanted; the caller registers what it gets with the ad managers.
#pragma once

#include <memory>

#include "kestrum/monetization/ads/videoads/VideoAdData.h"
#include "kestrum/monetization/ads/videoads/VideoAdInterstitial.h"
#include "kestrum/monetization/ads/videoads/VideoAdReward.h"

namespace Kestrum::Monetization {

class VideoAdsFactory {
public:
    // None unless adData's should-load flag is set.
    static std::shared_ptr<VideoAdReward> CreateReward(const VideoAdData& adData, std::shared_ptr<Platform::VideoAdsSdk> sdk,
                                                       Platform::Log& log);
    // None unless the should-load flag is set and the Android game id is not empty.
    static std::shared_ptr<VideoAdInterstitial> CreateInterstitial(const VideoAdData& adData,
                                                                   std::shared_ptr<Platform::VideoAdsSdk> sdk, Platform::Log& log);
};

}  // namespace Kestrum::Monetization
