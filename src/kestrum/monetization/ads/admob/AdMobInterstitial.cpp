#include "kestrum/monetization/ads/admob/AdMobInterstitial.h"

#include <utility>

#include "kestrum/monetization/ads/admob/AdmobFrameThread.h"

namespace Kestrum::Monetization {

std::shared_ptr<AdMobInterstitial> AdMobInterstitial::Create(const InterstitialAdmobData& data,
                                                             std::shared_ptr<Platform::MobileAds> sdk, Platform::Log& log) {
    auto adapter = std::make_shared<AdMobInterstitial>(data, std::move(sdk), log);
    adapter->Reload();
    return adapter;
}

AdMobInterstitial::AdMobInterstitial(const InterstitialAdmobData& data, std::shared_ptr<Platform::MobileAds> sdk, Platform::Log& log)
    : m_sdk(std::move(sdk)), m_log(log), m_unitId(data.UnitId()), m_order(data.m_showOrder), m_tagForChild(data.m_setTagChild) {}

bool AdMobInterstitial::ShowInterstitial() {
    m_log.Info("****** try show admob interstitial ads : " + m_unitId);
    if (m_interstitial == nullptr || !m_interstitial->CanShowAd()) {
        Reload();
        return false;
    }
    m_log.Info("show admob ads");
    m_interstitial->Show();
    return true;
}

void AdMobInterstitial::Reload() {
    if (m_interstitial != nullptr) m_interstitial->Destroy();
    m_interstitial = nullptr;
    m_sdk->LoadInterstitial(m_unitId, Platform::AdRequest{}, OnFrameThread(*m_sdk, weak_from_this(), &AdMobInterstitial::OnLoaded));
}

void AdMobInterstitial::OnLoaded(std::shared_ptr<Platform::InterstitialAd> ad, std::optional<Platform::AdError> error) {
    if (ad == nullptr || error) {
        // Stays empty: the next show request loads again.
        m_log.Error("interstitial ad failed to load an ad with error : " + (error ? error->message : std::string()));
        return;
    }
    m_log.Info("Interstitial ad loaded with response : " + ad->ResponseInfo());
    // Two loads can be in flight (a show request before the first had loaded): the newer ad is
    // kept and the older one freed.
    if (m_interstitial != nullptr) m_interstitial->Destroy();
    m_interstitial = std::move(ad);
    Platform::FullScreenContentEvents events;
    events.onClosed = [sdk = m_sdk.get(), self = weak_from_this(), closed = m_interstitial.get()] {
        RunOnFrameThread(*sdk, self, [closed](AdMobInterstitial& adapter) { adapter.OnClosed(closed); });
    };
    m_interstitial->SetEvents(std::move(events));
}

void AdMobInterstitial::OnClosed(const Platform::InterstitialAd* closed) {
    // Only the held ad is replaced; a newer one that arrived meanwhile stays.
    if (closed == m_interstitial.get()) Reload();
}

}  // namespace Kestrum::Monetization
