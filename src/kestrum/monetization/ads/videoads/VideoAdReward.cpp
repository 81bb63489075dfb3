/*
 * Ties one listener to a rewarded video: the show request stores it, and the base class's
 * end-of-video hook takes it out again and pays it. Both steps run on the frame thread, so the
 * pointer needs no lock.
 */
#include "kestrum/monetization/ads/videoads/VideoAdReward.h"

#include <utility>

namespace Kestrum::Monetization {

namespace {

VideoAdAdapter::LogLines RewardLines() {
    return {
        "vantor ads : init rewarded ads",
        "vantor ads : init rewarded ads complete",
        "vantor ads : vantor rewarded ads init failed ",
        "vantor ads : try to load rewarded ads",
        "vantor ads : rewarded ads is alreay loaded",
        "vantor ads : rewarded failed to load ",
        "vantor ads : try show vantor rewarded ads",
        "vantor ads : Error showing rewarded Ad Unit ",
    };
}

}  // namespace

VideoAdReward::VideoAdReward(const VideoAdData& adData, std::shared_ptr<Platform::VideoAdsSdk> sdk, Platform::Log& log)
    : VideoAdAdapter(kPlacementId, RewardLines(), adData, std::move(sdk), log) {}

// The listener replaces any earlier one and is held as a plain pointer, so it must stay alive
// until it is paid or replaced.
bool VideoAdReward::ShowReward(IRewardAdListener* listener) {
    m_listener = listener;
    return ShowLoadedAd();
}

void VideoAdReward::OnVideoEnded(const std::string& placementId, Platform::VideoAdsShowCompletionState state) {
    // The placement is matched exactly here, and only a video watched to the end pays.
    if (placementId != kPlacementId || state != Platform::VideoAdsShowCompletionState::Completed) return;
    // Logged even when no listener is stored; a null listener just goes unpaid.
    m_log.Info("vantor ads Rewarded Ad Completed");
    // Forgotten before the call: one completion pays once.
    if (IRewardAdListener* listener = std::exchange(m_listener, nullptr)) listener->OnRewarded();
}

}  // namespace Kestrum::Monetization
