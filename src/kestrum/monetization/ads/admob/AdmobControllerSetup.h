// How the game's wiring creates the AdMob controller: the settings records and managers in one
// record, and the mobile ads service this build has.
#pragma once

#include <memory>

#include "kestrum/monetization/ads/admob/AdmobController.h"
#include "platform/config/Settings.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/World.h"

namespace Kestrum::Monetization {

struct AdmobControllerSetup {
    AdInterstitialManager* m_interstitialManager = nullptr;
    AdRewardManager* m_rewardManager = nullptr;
    BannerAdmobData m_bannerAdmobData;
    InterstitialAdmobData m_interstitialAdmobData;
    RewardAdmobData m_rewardAdmobData;
    bool m_hideBanner = true;
    bool m_hideBannerInMenu = true;
};

// The controller over a given service (a test's, or a phone build's binding).
std::shared_ptr<AdmobController> CreateAdmobController(std::shared_ptr<Platform::MobileAds> sdk, Platform::Log& log,
                                                       const AdmobControllerSetup& setup);
// The controller over this build's service: the simulated one, configured by the
// "ads.admob_sim" settings, drawing its ads into world with the sprites (may be nullptr).
std::shared_ptr<AdmobController> CreateAdmobController(Platform::World& world, const Platform::Settings& settings,
                                                       const AdmobControllerSetup& setup,
                                                       const Platform::SpriteStore* sprites = nullptr);

}  // namespace Kestrum::Monetization
