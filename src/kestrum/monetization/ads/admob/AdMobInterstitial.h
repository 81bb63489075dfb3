// Interstitials from one AdMob ad unit: holds one loaded ad and loads the next after every show
// or failed attempt.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kestrum/monetization/ads/admob/AdmobData.h"
#include "kestrum/monetization/ads/core/IInterstitial.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Log.h"

namespace Kestrum::Monetization {

class AdMobInterstitial : public IInterstitial, public std::enable_shared_from_this<AdMobInterstitial> {
public:
    // Takes the Android unit id, the show order and the tag flag, then loads the first ad. The
    // service and the log must outlive the adapter's use; the service is shared.
    static std::shared_ptr<AdMobInterstitial> Create(const InterstitialAdmobData& data, std::shared_ptr<Platform::MobileAds> sdk,
                                                     Platform::Log& log);

    int Order() const override { return m_order; }
    // Without a loaded ad that can be shown it loads again and answers false.
    bool ShowInterstitial() override;

    const std::string& UnitId() const { return m_unitId; }
    bool TagForChild() const { return m_tagForChild; }
    bool HasAd() const { return m_interstitial != nullptr; }

    AdMobInterstitial(const InterstitialAdmobData& data, std::shared_ptr<Platform::MobileAds> sdk, Platform::Log& log);

private:
    void Reload();
    // Frame thread, from the service's callbacks.
    void OnLoaded(std::shared_ptr<Platform::InterstitialAd> ad, std::optional<Platform::AdError> error);
    void OnClosed(const Platform::InterstitialAd* closed);

    std::shared_ptr<Platform::MobileAds> m_sdk;
    Platform::Log& m_log;
    std::string m_unitId;
    std::shared_ptr<Platform::InterstitialAd> m_interstitial;
    int m_order = 0;
    bool m_tagForChild = false;
};

}  // namespace Kestrum::Monetization
