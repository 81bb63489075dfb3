/*
 * Keeps an app-open ad loaded, tells the manager when one is ready and passes on its opening and
 * closing. The manager decides when to show: a return to the foreground only asks it, and
 * ShowOpenApp then presents the held ad. Each ad is used for one show, after which closing or
 * failing to open leads to Reload and a fresh request. Availability rests on three pieces of
 * shared state, the held ad, the loaded flag and the expiry time, which OnLoaded sets together.
 */
#include "kestrum/monetization/ads/admob/AdMobOpenApp.h"

#include <utility>

#include "kestrum/monetization/ads/admob/AdmobFrameThread.h"

namespace Kestrum::Monetization {

std::shared_ptr<AdMobOpenApp> AdMobOpenApp::Create(const OpenAppAdmobData& data, AdOpenAppManager* controller,
                                                   std::shared_ptr<Platform::MobileAds> sdk, Platform::Log& log, Clock clock) {
    auto adapter = std::make_shared<AdMobOpenApp>(data, controller, std::move(sdk), log, std::move(clock));
    // Subscribing and loading both hand out weak_from_this, which is empty during construction, so
    // they happen here once the shared_ptr exists.
    adapter->m_appState = adapter->m_sdk->AddAppStateListener(
        OnFrameThread(*adapter->m_sdk, adapter->weak_from_this(), &AdMobOpenApp::OnAppStateChanged));
    adapter->Reload();
    return adapter;
}

AdMobOpenApp::AdMobOpenApp(const OpenAppAdmobData& data, AdOpenAppManager* controller, std::shared_ptr<Platform::MobileAds> sdk,
                           Platform::Log& log, Clock clock)
    : m_controller(controller),
      m_sdk(std::move(sdk)),
      m_log(log),
      m_clock(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); })),
      m_unitId(data.UnitId()),
      m_tagForChild(data.m_setTagChild),
      m_order(data.m_showOrder) {}

// The clock is read on each call, so an ad can become unavailable without any event. The held ad
// is not freed by expiring.
bool AdMobOpenApp::IsAdAvailable() const { return m_appOpenAd != nullptr && m_isLoaded && m_clock() < m_expireTime; }

void AdMobOpenApp::ShowOpenApp() {
    if (!IsAdAvailable()) {
        m_log.Error("App open ad is not ready yet.");
        return;
    }
    m_log.Info("Showing app open ad.");
    // A shown ad is used up: the manager must not pick it again when it closes.
    m_isLoaded = false;
    m_appOpenAd->Show();
}

// Runs for the first load, after a close and after a failure to open. The flag is cleared first,
// so IsAdAvailable answers false until OnLoaded has a new ad in place.
void AdMobOpenApp::Reload() {
    m_isLoaded = false;
    if (m_appOpenAd != nullptr) m_appOpenAd->Destroy();
    m_appOpenAd = nullptr;
    m_log.Info("admob Loading the app open ad.");
    m_sdk->LoadAppOpen(m_unitId, Platform::AdRequest{}, OnFrameThread(*m_sdk, weak_from_this(), &AdMobOpenApp::OnLoaded));
}

void AdMobOpenApp::OnLoaded(std::shared_ptr<Platform::AppOpenAd> ad, std::optional<Platform::AdError> error) {
    if (ad == nullptr || error) {
        m_log.Error("admob app open ad failed to load an ad with error : " + (error ? error->message : std::string()));
        return;
    }
    m_log.Info("admob App open ad loaded with response : " + ad->ResponseInfo());
    // Validity counts from the arrival of the ad, not from the request: one loaded at 10:00 can be
    // shown until just before 14:00.
    m_expireTime = m_clock() + kValidity;
    m_isLoaded = true;
    if (m_appOpenAd != nullptr) m_appOpenAd->Destroy();
    m_appOpenAd = std::move(ad);
    if (m_controller != nullptr) m_controller->OnOpenAppReady(this);

    Platform::MobileAds& sdk = *m_sdk;
    const std::weak_ptr<AdMobOpenApp> self = weak_from_this();
    Platform::FullScreenContentEvents events;
    events.onPaid = OnFrameThread(sdk, self, &AdMobOpenApp::OnPaid);
    events.onImpression = OnFrameThread(sdk, self, &AdMobOpenApp::OnImpression);
    events.onClicked = OnFrameThread(sdk, self, &AdMobOpenApp::OnClicked);
    events.onOpened = OnFrameThread(sdk, self, &AdMobOpenApp::OnOpened);
    events.onClosed = OnFrameThread(sdk, self, &AdMobOpenApp::OnClosed);
    events.onFailedToOpen = OnFrameThread(sdk, self, &AdMobOpenApp::OnFailedToOpen);
    m_appOpenAd->SetEvents(std::move(events));
}

void AdMobOpenApp::OnAppStateChanged(Platform::AppState state) {
    // Every state change is logged, but only a return to the foreground reaches the manager.
    m_log.Info(std::string("admob open app App State is ") + Platform::AppStateName(state));
    // The manager checks whether ads are wanted and whether one already covers the screen.
    if (state == Platform::AppState::Foreground && m_controller != nullptr) m_controller->Show();
}

void AdMobOpenApp::OnPaid(Platform::AdValue value) {
    // The amount is logged unscaled in millionths of the currency unit, so 2500 stands for 0.0025.
    m_log.Info("admob App open ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
}

void AdMobOpenApp::OnImpression() { m_log.Info("admob App open ad recorded an impression."); }

void AdMobOpenApp::OnClicked() { m_log.Info("admob App open ad was clicked."); }

void AdMobOpenApp::OnOpened() {
    if (m_controller != nullptr) m_controller->SetIsShowing(true);
    m_log.Info("admob App open ad full screen content opened.");
}

void AdMobOpenApp::OnClosed() {
    m_log.Info("admob App open ad full screen content closed.");
    if (m_controller != nullptr) {
        // The showing mark is cleared before the manager handles the close, so it no longer sees
        // this ad as covering the screen. Reload comes last because it destroys the closed ad.
        m_controller->SetIsShowing(false);
        m_controller->OnOpenAppClose();
    }
    Reload();
}

void AdMobOpenApp::OnFailedToOpen(Platform::AdError error) {
    m_log.Error("admob App open ad failed to open full screen content with error : " + error.message);
    // ShowOpenApp has already cleared the loaded flag, so without this reload the adapter would
    // hold an ad it can never offer again.
    Reload();
}

}  // namespace Kestrum::Monetization
