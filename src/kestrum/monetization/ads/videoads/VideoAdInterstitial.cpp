/*
 * Supplies the shared adapter with what sets interstitials apart, the placement and the log texts;
 * loading, readiness and showing run in the base class.
 */
#include "kestrum/monetization/ads/videoads/VideoAdInterstitial.h"

namespace Kestrum::Monetization {

namespace {

// The texts are matched to the fields of LogLines by position, so their order must follow that
// struct; those ending in a space are completed when logged.
VideoAdAdapter::LogLines InterstitialLines() {
    return {
        "vantor ads : init interstitial ads",
        "vantor ads : init interstitial ads completed",
        "vantor ads : vantor interstitial ads init failed ",
        "vantor ads : try to load vantor interstitial ads",
        "vantor ads : vantor interstitial ads is alreay loaded",
        "vantor ads : vantor interstitial ads failed to load ",
        "vantor ads : try show vantor interstitial ads",
        "vantor ads : Error showing interstitial vantor Ad Unit ",
    };
}

}  // namespace

VideoAdInterstitial::VideoAdInterstitial(const VideoAdData& adData, std::shared_ptr<Platform::VideoAdsSdk> sdk, Platform::Log& log)
    : VideoAdAdapter(kPlacementId, InterstitialLines(), adData, std::move(sdk), log) {}

}  // namespace Kestrum::Monetization
