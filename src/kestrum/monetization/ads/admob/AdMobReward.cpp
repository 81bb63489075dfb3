/*
 * Holds one rewarded video, shows it on request and replaces it after it closes. Create starts the
 * first load, OnLoaded stores the result, and OnClosed starts the next. A failed load leaves the
 * adapter empty until another ShowReward call asks for a new one.
 */
#include "kestrum/monetization/ads/admob/AdMobReward.h"

#include <utility>

#include "kestrum/monetization/ads/admob/AdmobFrameThread.h"

namespace Kestrum::Monetization {

std::shared_ptr<AdMobReward> AdMobReward::Create(const RewardAdmobData& data, std::shared_ptr<Platform::MobileAds> sdk,
                                                 Platform::Log& log) {
    auto adapter = std::make_shared<AdMobReward>(data, std::move(sdk), log);
    // Outside the constructor because Reload needs a working weak_from_this.
    adapter->Reload();
    return adapter;
}

AdMobReward::AdMobReward(const RewardAdmobData& data, std::shared_ptr<Platform::MobileAds> sdk, Platform::Log& log)
    : m_sdk(std::move(sdk)), m_log(log), m_tagForChild(data.m_setTagChild), m_unitID(data.UnitId()), m_order(data.m_showOrder) {}

bool AdMobReward::ShowReward(IRewardAdListener* listener) {
    // Stored before the readiness check, so a refused request still replaces the remembered
    // listener.
    m_listener = listener;
    if (m_rewardedAd == nullptr || !m_rewardedAd->CanShowAd()) {
        Reload();
        return false;
    }
    // The listener of this show, taken now: the callback comes from the service's thread and
    // must not read the adapter's state.
    m_rewardedAd->Show([listener = m_listener](const Platform::AdReward&) {
        if (listener != nullptr) listener->OnRewarded();
    });
    return true;
}

void AdMobReward::Reload() {
    if (m_rewardedAd != nullptr) m_rewardedAd->Destroy();
    m_rewardedAd = nullptr;
    m_sdk->LoadRewarded(m_unitID, Platform::AdRequest{}, OnFrameThread(*m_sdk, weak_from_this(), &AdMobReward::OnLoaded));
}

void AdMobReward::OnLoaded(std::shared_ptr<Platform::RewardedAd> ad, std::optional<Platform::AdError> error) {
    if (ad == nullptr || error) {
        m_log.Info("Rewarded ad failed to load an ad with error : " + (error ? error->message : std::string()));
        return;
    }
    m_log.Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
    // A ShowReward call made while a load is pending starts a second one, so a video may already
    // be held. The newer replaces it.
    if (m_rewardedAd != nullptr) m_rewardedAd->Destroy();
    m_rewardedAd = std::move(ad);
    Platform::FullScreenContentEvents events;
    // The pointer serves only as an identity to compare; it is not dereferenced, as that video may
    // be gone when the callback runs.
    events.onClosed = [sdk = m_sdk.get(), self = weak_from_this(), closed = m_rewardedAd.get()] {
        RunOnFrameThread(*sdk, self, [closed](AdMobReward& adapter) { adapter.OnClosed(closed); });
    };
    m_rewardedAd->SetEvents(std::move(events));
}

void AdMobReward::OnClosed(const Platform::RewardedAd* closed) {
    // A late close of a replaced video must not throw away the newer one.
    if (closed == m_rewardedAd.get()) Reload();
}

}  // namespace Kestrum::Monetization
