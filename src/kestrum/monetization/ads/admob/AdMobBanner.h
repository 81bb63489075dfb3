// A self-contained AdMob banner at the top of the screen: it initialises the service itself and
// shows the banner as soon as it has loaded.
#pragma once

#include <memory>
#include <string>

#include "kestrum/monetization/ads/admob/AdmobData.h"
#include "kestrum/monetization/ads/core/IBanner.h"
#include "platform/ads/MobileAds.h"

namespace Kestrum::Monetization {

class AdMobBanner : public IBanner, public std::enable_shared_from_this<AdMobBanner> {
public:
    // Takes the Android unit id and the tag flag and initialises the service.
    static std::shared_ptr<AdMobBanner> Create(const BannerAdmobData& data, std::shared_ptr<Platform::MobileAds> sdk);
    ~AdMobBanner() override;

    const std::string& UnitId() const { return m_unitId; }
    bool TagForChild() const { return m_tagForChild; }
    // The banner view, once the service has initialised.
    Platform::BannerView* Banner() const { return m_banner.get(); }

    AdMobBanner(const BannerAdmobData& data, std::shared_ptr<Platform::MobileAds> sdk);

private:
    // Frame thread.
    void CreateBannerView();
    void OnBannerLoaded();

    std::shared_ptr<Platform::MobileAds> m_sdk;
    std::shared_ptr<Platform::BannerView> m_banner;
    std::string m_unitId;
    bool m_tagForChild = false;
};

}  // namespace Kestrum::Monetization
