/*
 * Takes AdMob from consent to running adapters as a chain of callbacks, with m_stage recording how
 * far it has come. OnStart either initialises at once or asks for consent information, then for
 * the form, and initialises only if requests are then allowed. OnInitialised creates the banner,
 * the rewarded adapter and the interstitial adapter as the settings ask, and hands the adapters to
 * their managers. The banner then follows its own events, and the predicates from SetSystemFunc
 * decide whether it stays and whether it is visible. SetSystemFunc should therefore be called
 * before OnStart.
 */
#include "kestrum/monetization/ads/admob/AdmobController.h"

#include <utility>

#include "kestrum/monetization/ads/admob/AdmobFrameThread.h"

namespace Kestrum::Monetization {

namespace {

// Strips white space from both ends and keeps it inside: " a b " gives "a b". Text of white space
// alone gives an empty string, and that early return keeps npos out of the substr arithmetic.
std::string Trimmed(const std::string& text) {
    constexpr const char* kWhite = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kWhite);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

}  // namespace

std::shared_ptr<AdmobController> AdmobController::Create(std::shared_ptr<Platform::MobileAds> sdk, Platform::Log& log,
                                                         AdInterstitialManager* interstitialManager,
                                                         AdRewardManager* rewardManager, BannerAdmobData bannerAdmobData,
                                                         InterstitialAdmobData interstitialAdmobData,
                                                         RewardAdmobData rewardAdmobData, bool isHideBanner,
                                                         bool isHideBannerInMenu) {
    // Shared ownership is required: the callbacks use weak_from_this, which works only for an
    // object held by a shared_ptr.
    return std::make_shared<AdmobController>(std::move(sdk), log, interstitialManager, rewardManager, std::move(bannerAdmobData),
                                             std::move(interstitialAdmobData), std::move(rewardAdmobData), isHideBanner,
                                             isHideBannerInMenu);
}

AdmobController::AdmobController(std::shared_ptr<Platform::MobileAds> sdk, Platform::Log& log,
                                 AdInterstitialManager* interstitialManager, AdRewardManager* rewardManager,
                                 BannerAdmobData bannerAdmobData, InterstitialAdmobData interstitialAdmobData,
                                 RewardAdmobData rewardAdmobData, bool isHideBanner, bool isHideBannerInMenu)
    : m_sdk(std::move(sdk)),
      m_log(log),
      m_hideBanner(isHideBanner),
      m_hideBannerInMenu(isHideBannerInMenu),
      m_bannerAdmobData(std::move(bannerAdmobData)),
      m_interstitialAdmobData(std::move(interstitialAdmobData)),
      m_rewardAdmobData(std::move(rewardAdmobData)),
      m_interstitialManager(interstitialManager),
      m_rewardManager(rewardManager) {}

AdmobController::~AdmobController() {
    if (m_banner != nullptr) m_banner->Destroy();
}

// The predicates are stored, not evaluated here. They are asked again at each banner decision, so
// their answers may change during the run.
void AdmobController::SetSystemFunc(FuncIsInHideBannerScene isInHideBannerScene, FuncShouldShowAds shouldShowAds) {
    m_isInHideBannerScene = std::move(isInHideBannerScene);
    m_shouldShowAds = std::move(shouldShowAds);
}

Platform::ConsentRequestParameters AdmobController::ConsentParameters(const std::optional<AdmobTestConfig>& testConfig) {
    Platform::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    // Without an active test configuration debugSettings keeps its default, so no region is forced
    // on real users.
    if (testConfig && testConfig->m_testOn) {
        Platform::ConsentDebugSettings debug;
        debug.debugGeography = Platform::ConsentDebugGeography::EEA;
        debug.testDeviceHashedIds = {testConfig->m_testDeviceID};
        parameters.debugSettings = std::move(debug);
    }
    return parameters;
}

void AdmobController::OnStart(bool admobGDPRActive, const std::optional<AdmobTestConfig>& testConfig) {
    // Every path below leaves Created, so a second call cannot start another consent request or
    // create the adapters twice.
    if (m_stage != Stage::Created) return;
    if (!admobGDPRActive) {
        Initialise();
        return;
    }
    m_stage = Stage::ConsentPending;
    m_sdk->Consent().RequestConsentInfoUpdate(ConsentParameters(testConfig),
                                              OnFrameThread(*m_sdk, weak_from_this(), &AdmobController::OnConsentUpdated));
}

void AdmobController::OnConsentUpdated(std::optional<Platform::AdError> error) {
    m_log.Info("admob consent updated");
    if (error) {
        m_log.Error("admob consent error " + error->message);
        // Stopped is final, because OnStart acts only in Created. The stage otherwise stays
        // ConsentPending while the form is handled.
        m_stage = Stage::Stopped;
        return;
    }
    m_log.Info("admob can if required form?");
    // The completion also comes when no form was needed, so both cases continue in
    // OnConsentFormDismissed.
    m_sdk->Consent().LoadAndShowConsentFormIfRequired(
        OnFrameThread(*m_sdk, weak_from_this(), &AdmobController::OnConsentFormDismissed));
}

void AdmobController::OnConsentFormDismissed(std::optional<Platform::AdError> error) {
    if (error) {
        m_log.Error("admob form error " + error->message);
        m_stage = Stage::Stopped;
        return;
    }
    m_log.Info("admob check can request ads");
    // A form that closed without error does not mean that ads may be requested, so the service is
    // asked separately.
    if (!m_sdk->Consent().CanRequestAds()) {
        m_stage = Stage::Stopped;
        return;
    }
    m_log.Info("admob can req ad! start init admob");
    Initialise();
}

void AdmobController::Initialise() {
    m_stage = Stage::Initialising;
    // The completion may come on the service's thread: "admob init done" and everything after
    // it happen on the frame thread, in the next frame.
    m_sdk->Initialize(OnFrameThread(*m_sdk, weak_from_this(), &AdmobController::OnInitialised));
}

void AdmobController::OnInitialised() {
    m_log.Info("admob init done");
    m_stage = Stage::Running;
    // With m_hideBanner set no view exists for the whole run, and later ShowBanner calls do
    // nothing.
    if (!m_hideBanner) CreateBanner();
    if (m_rewardAdmobData.m_shouldLoad) {
        // Create requests its first ad at once, which is why the adapters are made only after the
        // service has initialised. The controller and the manager are both given the same adapter.
        m_reward = AdMobReward::Create(m_rewardAdmobData, m_sdk, m_log);
        if (m_rewardManager != nullptr) m_rewardManager->Add(m_reward);
    }
    if (m_interstitialAdmobData.m_shouldLoad) {
        m_interstitial = AdMobInterstitial::Create(m_interstitialAdmobData, m_sdk, m_log);
        if (m_interstitialManager != nullptr) m_interstitialManager->Add(m_interstitial);
    }
}

// ---- banner ----

void AdmobController::CreateBanner() {
    // White space around the configured unit id is removed, as it would otherwise become part of
    // the id sent to the service.
    m_banner = m_sdk->CreateBanner(Trimmed(m_bannerAdmobData.UnitId()), Platform::AdSize::AnchoredAdaptiveFullWidth(),
                                   Platform::AdPosition::Bottom);
    Platform::BannerEvents events;
    events.onLoaded = OnFrameThread(*m_sdk, weak_from_this(), &AdmobController::OnBannerLoaded);
    events.onLoadFailed = OnFrameThread(*m_sdk, weak_from_this(), &AdmobController::OnBannerLoadFailed);
    // Handlers go in before Load, so neither outcome of the first request is missed.
    m_banner->SetEvents(std::move(events));
    m_banner->Load(Platform::AdRequest{});
}

void AdmobController::OnBannerLoaded() {
    if (m_banner == nullptr) return;
    // Ads may have been switched off while the banner was loading, so the wish is checked again on
    // arrival, and also on each refresh.
    if (!ShouldShowAds()) {
        DestroyBanner();
        return;
    }
    m_bannerLoaded = true;
    // The flag must be set first, since ShowBanner ignores calls until it is true. In other scenes
    // the banner is left as it is.
    if (IsInHideBannerScene()) ShowBanner(false);
}

void AdmobController::OnBannerLoadFailed(Platform::AdError error) {
    m_log.Info("*****load admob banner  failed : " + error.message + " " + m_bannerAdmobData.UnitId());
    // A banner that has shown an ad keeps its place; a refresh may bring the next one.
    if (!m_bannerLoaded) DestroyBanner();
}

void AdmobController::DestroyBanner() {
    // Lets callers destroy without checking; clearing the pointer below makes a repeated call
    // harmless.
    if (m_banner == nullptr) return;
    m_banner->Hide();
    m_banner->Destroy();
    m_banner = nullptr;
}

void AdmobController::ShowBanner(bool flag) {
    // Both tests are needed: a banner that loaded once can be destroyed at a later refresh, and
    // the flag then stays true with no view behind it.
    if (!m_bannerLoaded || m_banner == nullptr) return;
    // Hiding is unconditional, while showing also needs ads to be wanted. The log line records the
    // request, even if the banner was not shown.
    if (!flag)
        m_banner->Hide();
    else if (ShouldShowAds())
        m_banner->Show();
    m_log.Info(std::string("toggle admob banner ") + (flag ? "True" : "False"));
}

}  // namespace Kestrum::Monetization
