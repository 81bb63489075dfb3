// Switches AdMob on: runs the consent step, initialises the service, then creates the AdMob
// adapters and registers them with the interstitial and reward managers; owns an optional
// bottom banner.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kestrum/monetization/ads/admob/AdMobInterstitial.h"
#include "kestrum/monetization/ads/admob/AdMobReward.h"
#include "kestrum/monetization/ads/admob/AdmobData.h"
#include "kestrum/monetization/ads/core/AdInterstitialManager.h"
#include "kestrum/monetization/ads/core/AdRewardManager.h"
#include "kestrum/monetization/ads/core/AdmobTestConfig.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Log.h"

namespace Kestrum::Monetization {

class AdmobController : public std::enable_shared_from_this<AdmobController> {
public:
    using FuncIsInHideBannerScene = std::function<bool()>;
    using FuncShouldShowAds = std::function<bool()>;

    enum class Stage {
        Created,         // OnStart not called yet
        ConsentPending,  // waiting for the consent answer
        Initialising,    // the service is starting
        Running,         // adapters registered (and the banner loading)
        Stopped,         // a consent error or refusal: AdMob stays off for this run
    };

    // Stores everything; nothing is asked of the service before OnStart. The managers must
    // outlive the controller (the ad system keeps them for the whole run); so must the log.
    static std::shared_ptr<AdmobController> Create(std::shared_ptr<Platform::MobileAds> sdk, Platform::Log& log,
                                                   AdInterstitialManager* interstitialManager, AdRewardManager* rewardManager,
                                                   BannerAdmobData bannerAdmobData, InterstitialAdmobData interstitialAdmobData,
                                                   RewardAdmobData rewardAdmobData, bool isHideBanner, bool isHideBannerInMenu);
    ~AdmobController();

    // Empty predicates count as "ads wanted" and "not a hide-banner scene".
    void SetSystemFunc(FuncIsInHideBannerScene isInHideBannerScene, FuncShouldShowAds shouldShowAds);
    // Runs the consent step first when admobGDPRActive, otherwise initialises at once. Only the
    // first call counts.
    void OnStart(bool admobGDPRActive, const std::optional<AdmobTestConfig>& testConfig);
    // Nothing until the banner has loaded while ads were wanted.
    void ShowBanner(bool flag);

    // The consent request for a test configuration: debug geography and the one test device
    // only when the test switch is on.
    static Platform::ConsentRequestParameters ConsentParameters(const std::optional<AdmobTestConfig>& testConfig);

    Stage State() const { return m_stage; }
    bool BannerLoaded() const { return m_bannerLoaded; }
    bool HideBanner() const { return m_hideBanner; }
    bool HideBannerInMenu() const { return m_hideBannerInMenu; }
    Platform::BannerView* Banner() const { return m_banner.get(); }
    // The adapters created once the service was ready, or nullptr.
    const std::shared_ptr<AdMobInterstitial>& Interstitial() const { return m_interstitial; }
    const std::shared_ptr<AdMobReward>& Reward() const { return m_reward; }

    AdmobController(std::shared_ptr<Platform::MobileAds> sdk, Platform::Log& log, AdInterstitialManager* interstitialManager,
                    AdRewardManager* rewardManager, BannerAdmobData bannerAdmobData, InterstitialAdmobData interstitialAdmobData,
                    RewardAdmobData rewardAdmobData, bool isHideBanner, bool isHideBannerInMenu);

private:
    void Initialise();
    // Frame thread, from the service's callbacks.
    void OnConsentUpdated(std::optional<Platform::AdError> error);
    void OnConsentFormDismissed(std::optional<Platform::AdError> error);
    void OnInitialised();
    void CreateBanner();
    void OnBannerLoaded();
    void OnBannerLoadFailed(Platform::AdError error);
    void DestroyBanner();
    bool ShouldShowAds() const { return !m_shouldShowAds || m_shouldShowAds(); }
    bool IsInHideBannerScene() const { return m_isInHideBannerScene && m_isInHideBannerScene(); }

    std::shared_ptr<Platform::MobileAds> m_sdk;
    Platform::Log& m_log;
    Stage m_stage = Stage::Created;
    bool m_bannerLoaded = false;
    bool m_hideBanner;
    bool m_hideBannerInMenu;  // kept with the settings; no step consults it
    std::shared_ptr<Platform::BannerView> m_banner;
    BannerAdmobData m_bannerAdmobData;
    InterstitialAdmobData m_interstitialAdmobData;
    RewardAdmobData m_rewardAdmobData;
    AdInterstitialManager* m_interstitialManager;
    AdRewardManager* m_rewardManager;
    std::shared_ptr<AdMobInterstitial> m_interstitial;
    std::shared_ptr<AdMobReward> m_reward;
    FuncIsInHideBannerScene m_isInHideBannerScene;
    FuncShouldShowAds m_shouldShowAds;
};

}  // namespace Kestrum::Monetization
