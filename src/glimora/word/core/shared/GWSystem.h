// The game's own system that switches the ad machinery on: it creates the adapters of both ad
// services, starts AdMob with its consent step, tells the permission system that ads are shown,
// and counts every scene change towards the next interstitial. An interstitial never covers the
// rate prompt: one due while the prompt shows comes after the prompt is answered.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "glimora/rategame/RateGameManager.h"
#include "kestrum/core/ISystem.h"
#include "kestrum/monetization/ads/admob/AdmobController.h"
#include "kestrum/monetization/ads/admob/AdmobData.h"
#include "kestrum/monetization/ads/core/AdInterstitialManager.h"
#include "kestrum/monetization/ads/core/AdmobTestConfig.h"
#include "kestrum/monetization/ads/videoads/VideoAdData.h"
#include "kestrum/permission/AppPermissionController.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/VideoAdsSdk.h"
#include "platform/config/Settings.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

class GWSystem : public Platform::ComponentOf<GWSystem>, public Kestrum::Core::ISystem {
public:
    // The ad services the adapters talk to, made in the running world when the system starts.
    using MobileAdsFactory = std::function<std::shared_ptr<Platform::MobileAds>(Platform::World&)>;
    using VideoAdsFactory = std::function<std::shared_ptr<Platform::VideoAdsSdk>(Platform::World&)>;

    GWSystem() = default;
    // A copy takes the template data; it wires the ads on its own when it starts.
    GWSystem(const GWSystem& other)
        : ComponentOf(other),
          ISystem(other),
          m_admobGDPRActive(other.m_admobGDPRActive),
          m_rewardVideo(other.m_rewardVideo),
          m_rewardAdmob(other.m_rewardAdmob),
          m_interstitialVideo(other.m_interstitialVideo),
          m_interstitialAdmob(other.m_interstitialAdmob),
          m_interstitialInterval(other.m_interstitialInterval),
          m_mobileAdsFactory(other.m_mobileAdsFactory),
          m_videoAdsFactory(other.m_videoAdsFactory),
          m_settingsProblems(other.m_settingsProblems) {}

    // Writes the lines about the settings the template was built from.
    void InitSystem() override;
    // Registers the adapters, starts AdMob and switches the permission requests on.
    void StartSystem(Kestrum::Core::KesEngine& engine) override;
    // Counts a scene change held back while the rate prompt showed, once it has gone.
    void UpdateSystem(float) override;
    // Counts towards the next interstitial and warns the permissions one change before it.
    void OnChangeScene(int index) override;

    // The AdMob controller consults these before showing its banner.
    static bool ShouldShowAds() { return true; }
    static bool IsInHideBannerScene() { return false; }

    // The AdMob consent test settings under "ads.wiring.admob_test", for the ad system's
    // template; problems with them are reported by the system built from the same settings.
    static Kestrum::Monetization::AdmobTestConfig AdmobTestConfigFrom(const Platform::Settings& settings);

    Kestrum::Monetization::AdInterstitialManager* InterstitialManager() const { return m_interstitialManager; }
    const std::shared_ptr<Kestrum::Monetization::AdmobController>& AdmobController() const { return m_admobController; }
    Kestrum::AppPermission::AppPermissionController* AppPermissionController() const { return m_appPermissionCntroller; }
    // The video-ad service, once an adapter has needed it.
    const std::shared_ptr<Platform::VideoAdsSdk>& VideoAds() const { return m_videoAds; }

    // Template data.
    bool m_admobGDPRActive = true;
    Kestrum::Monetization::VideoAdData m_rewardVideo;
    Kestrum::Monetization::RewardAdmobData m_rewardAdmob;
    Kestrum::Monetization::VideoAdData m_interstitialVideo;
    Kestrum::Monetization::InterstitialAdmobData m_interstitialAdmob;
    int m_interstitialInterval = 2;
    MobileAdsFactory m_mobileAdsFactory;
    VideoAdsFactory m_videoAdsFactory;
    std::vector<std::string> m_settingsProblems;

private:
    std::shared_ptr<Platform::VideoAdsSdk> TakeVideoAds(Platform::World& world);
    void CountSceneChange();
    bool IsRatePromptShown() const { return m_ratePrompt != nullptr && m_ratePrompt->IsShown(); }

    // Set at start.
    Kestrum::Monetization::AdInterstitialManager* m_interstitialManager = nullptr;
    std::shared_ptr<Kestrum::Monetization::AdmobController> m_admobController;
    Kestrum::AppPermission::AppPermissionController* m_appPermissionCntroller = nullptr;
    std::shared_ptr<Platform::VideoAdsSdk> m_videoAds;
    const RateGameSystem::RateGameManager* m_ratePrompt = nullptr;
    bool m_interstitialWaiting = false;
};

// The system's object from the "ads.wiring" settings, over the simulated services configured by
// "ads.admob_sim" and "ads.video_sim", whose ads draw with sprites (may be nullptr; it must
// outlive the run). A missing or wrong-typed field keeps the default of a new GWSystem and is
// named in one warning line when the system is initialised.
Platform::ObjectTemplate BuildGWSystem(const Platform::Settings& settings, const Platform::SpriteStore* sprites = nullptr);

}  // namespace Glimora::Word
