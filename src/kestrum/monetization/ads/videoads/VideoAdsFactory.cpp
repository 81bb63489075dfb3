/*
 * Decides whether an adapter exists at all: a refused request yields a null pointer, which the
 * caller must check before registering it.
 */
#include "kestrum/monetization/ads/videoads/VideoAdsFactory.h"

#include <utility>

namespace Kestrum::Monetization {

std::shared_ptr<VideoAdReward> VideoAdsFactory::CreateReward(const VideoAdData& adData, std::shared_ptr<Platform::VideoAdsSdk> sdk,
                                                             Platform::Log& log) {
    // The game id is not tested here, so an empty one does not hold back the rewarded adapter as
    // it does the interstitial one.
    if (!adData.m_shouldLoad || sdk == nullptr) return nullptr;
    return std::make_shared<VideoAdReward>(adData, std::move(sdk), log);
}

std::shared_ptr<VideoAdInterstitial> VideoAdsFactory::CreateInterstitial(const VideoAdData& adData,
                                                                         std::shared_ptr<Platform::VideoAdsSdk> sdk, Platform::Log& log) {
    if (!adData.m_shouldLoad || adData.GameId().empty() || sdk == nullptr) return nullptr;
    return std::make_shared<VideoAdInterstitial>(adData, std::move(sdk), log);
}

}  // namespace Kestrum::Monetization
