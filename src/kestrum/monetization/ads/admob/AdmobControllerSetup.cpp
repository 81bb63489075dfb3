/*
 * Unpacks a setup record into the controller's factory call; the overload taking a world first
 * creates the simulated ads service and then goes through the other one, so both build the
 * controller the same way.
 */
#include "kestrum/monetization/ads/admob/AdmobControllerSetup.h"

#include "platform/ads/MobileAdsSim.h"

namespace Kestrum::Monetization {

std::shared_ptr<AdmobController> CreateAdmobController(std::shared_ptr<Platform::MobileAds> sdk, Platform::Log& log,
                                                       const AdmobControllerSetup& setup) {
    // The manager pointers are passed on unchecked and are nullptr unless the caller has set them
    // in setup.
    return AdmobController::Create(std::move(sdk), log, setup.m_interstitialManager, setup.m_rewardManager,
                                   setup.m_bannerAdmobData, setup.m_interstitialAdmobData, setup.m_rewardAdmobData,
                                   setup.m_hideBanner, setup.m_hideBannerInMenu);
}

std::shared_ptr<AdmobController> CreateAdmobController(Platform::World& world, const Platform::Settings& settings,
                                                       const AdmobControllerSetup& setup, const Platform::SpriteStore* sprites) {
    return CreateAdmobController(Platform::MobileAdsSim::Create(world, settings, sprites), world.GetLog(), setup);
}

}  // namespace Kestrum::Monetization
