/*
 * Turns the configured audience into the metadata calls made on the service, and names it in the
 * log.
 */
#include "kestrum/monetization/ads/videoads/VideoAdsAudienceData.h"

#include <string>

namespace Kestrum::Monetization {

const char* ToString(VideoAdsAudienceTarget target) {
    switch (target) {
        case VideoAdsAudienceTarget::Family: return "Family";
        case VideoAdsAudienceTarget::Mixed: return "Mixed";
        case VideoAdsAudienceTarget::NonFamily: return "NonFamily";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "Unknown";
}

void VideoAdsAudienceData::Init(bool isAmazon, Platform::VideoAdsSdk& sdk, Platform::Log& log) const {
    if (isAmazon) return;
    log.Info(std::string("**** vantor ads init audience ") + ToString(m_audienceTarget));
    std::string mode;
    switch (m_audienceTarget) {
        case VideoAdsAudienceTarget::Mixed: mode = "mixed"; break;
        case VideoAdsAudienceTarget::Family: mode = "app"; break;
        // Leaves after the log line but before any metadata, so a non-family audience sends
        // neither the privacy mode nor the non-behavioural flag.
        case VideoAdsAudienceTarget::NonFamily: return;
    }
    sdk.SetMetaData("privacy", "mode", mode);
    sdk.SetMetaData("user", "nonbehavioral", "true");
}

}  // namespace Kestrum::Monetization
