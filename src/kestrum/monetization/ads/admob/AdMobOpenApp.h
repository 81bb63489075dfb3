// App-open ads from one AdMob ad unit: keeps one loaded for up to four hours and asks the
// app-open manager to show it whenever the app returns to the foreground.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kestrum/monetization/ads/admob/AdmobData.h"
#include "kestrum/monetization/ads/core/AdOpenAppManager.h"
#include "kestrum/monetization/ads/core/IOpenApp.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Log.h"

namespace Kestrum::Monetization {

class AdMobOpenApp : public IOpenApp, public std::enable_shared_from_this<AdMobOpenApp> {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    // How long a loaded ad may be shown.
    static constexpr std::chrono::hours kValidity{4};

    // Takes the Android unit id, the show order and the tag flag, subscribes to the app's state
    // and loads the first ad. controller must outlive the adapter; clock defaults to the
    // system's.
    static std::shared_ptr<AdMobOpenApp> Create(const OpenAppAdmobData& data, AdOpenAppManager* controller,
                                                std::shared_ptr<Platform::MobileAds> sdk, Platform::Log& log,
                                                Clock clock = nullptr);

    void ShowOpenApp() override;
    int Order() const override { return m_order; }
    bool HasOwnAppResumeMethod() const override { return m_hasOwnAppResumeMethod; }
    void SetHasOwnAppResumeMethod(bool hasOwnAppResumeMethod) override { m_hasOwnAppResumeMethod = hasOwnAppResumeMethod; }
    // An ad is held, it has loaded, and it is younger than kValidity.
    bool IsAdAvailable() const override;

    const std::string& UnitId() const { return m_unitId; }
    bool TagForChild() const { return m_tagForChild; }
    std::chrono::system_clock::time_point ExpireTime() const { return m_expireTime; }

    AdMobOpenApp(const OpenAppAdmobData& data, AdOpenAppManager* controller, std::shared_ptr<Platform::MobileAds> sdk,
                 Platform::Log& log, Clock clock);

private:
    void Reload();
    // Frame thread, from the service's callbacks.
    void OnLoaded(std::shared_ptr<Platform::AppOpenAd> ad, std::optional<Platform::AdError> error);
    void OnAppStateChanged(Platform::AppState state);
    void OnPaid(Platform::AdValue value);
    void OnImpression();
    void OnClicked();
    void OnOpened();
    void OnClosed();
    void OnFailedToOpen(Platform::AdError error);

    AdOpenAppManager* m_controller;
    std::shared_ptr<Platform::MobileAds> m_sdk;
    Platform::Log& m_log;
    Clock m_clock;
    std::shared_ptr<Platform::AppOpenAd> m_appOpenAd;
    std::chrono::system_clock::time_point m_expireTime{};
    std::string m_unitId;
    bool m_tagForChild = false;
    bool m_isLoaded = false;
    int m_order = 0;
    bool m_hasOwnAppResumeMethod = true;
    Platform::Connection m_appState;
};

}  // namespace Kestrum::Monetization
