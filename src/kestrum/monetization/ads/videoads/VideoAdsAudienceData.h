// The audience the game is made for, sent to the video-ad service as privacy metadata.
#pragma once

#include "platform/ads/VideoAdsSdk.h"
#include "platform/core/Log.h"

namespace Kestrum::Monetization {

enum class VideoAdsAudienceTarget { Family = 0, Mixed = 1, NonFamily = 2 };

const char* ToString(VideoAdsAudienceTarget target);

struct VideoAdsAudienceData {
    VideoAdsAudienceData() = default;
    explicit VideoAdsAudienceData(VideoAdsAudienceTarget audienceTarget) : m_audienceTarget(audienceTarget) {}

    // Nothing on an Amazon device; otherwise logs the target and, for a family or mixed audience,
    // sends the privacy mode and asks for non-behavioural ads.
    void Init(bool isAmazon, Platform::VideoAdsSdk& sdk, Platform::Log& log) const;

    VideoAdsAudienceTarget m_audienceTarget = VideoAdsAudienceTarget::Mixed;
};

}  // namespace Kestrum::Monetization
