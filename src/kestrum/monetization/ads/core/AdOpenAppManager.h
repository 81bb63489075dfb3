// Shows an app-open ad when the app returns to the foreground, from the best adapter that has
// one loaded.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kestrum/monetization/ads/core/IAdsManager.h"
#include "kestrum/monetization/ads/core/IOpenApp.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace Kestrum::Monetization {

class AdOpenAppManager : public Platform::ComponentOf<AdOpenAppManager>, public IAdsManager {
public:
    // Adapters at or above this Order are never chosen after an ad closes.
    static constexpr int kMaxCandidateOrder = 999;

    using ShouldShowAdsFunc = std::function<bool()>;

    AdOpenAppManager() = default;
    // A copy starts uninitialised and empty: adapters register with the living manager.
    AdOpenAppManager(const AdOpenAppManager& other) : ComponentOf(other), IAdsManager(other) {}

    // shouldShowAds may be empty: ads are then always allowed.
    void Init(ShouldShowAdsFunc shouldShowAds);
    // Ignores an adapter already registered. One that already holds an ad counts as ready.
    void Add(std::shared_ptr<IOpenApp> adapter);
    bool ShouldShowAds() const;
    // An adapter's ad has loaded: it becomes the candidate when there is none or when it ranks
    // strictly better. Only registered adapters are taken.
    void OnOpenAppReady(const IOpenApp* adapter);
    // The shown ad has closed: the candidate becomes the best adapter that still holds an ad.
    void OnOpenAppClose();
    // Asks the candidate to show, unless ads are not wanted or one already covers the screen.
    void Show();
    // pauseStatus false: the app is back in the foreground.
    void OnAppPause(bool pauseStatus);
    void UpdateAdManager(float) override {}

    bool HasInitialized() const { return m_hasInitialized; }
    // Set by the adapter while its ad covers the screen.
    bool IsShowing() const { return m_isShowing; }
    void SetIsShowing(bool isShowing) { m_isShowing = isShowing; }
    IOpenApp* Candidate() const { return m_candidate; }
    const std::vector<std::shared_ptr<IOpenApp>>& OpenApps() const { return m_openApp; }

    // Follows the world's focus: losing it pauses the app, regaining it resumes.
    void Awake() override;

private:
    std::vector<std::shared_ptr<IOpenApp>> m_openApp;
    IOpenApp* m_candidate = nullptr;  // one of m_openApp, which keeps it alive
    ShouldShowAdsFunc m_shouldShowAds;
    bool m_hasInitialized = false;
    bool m_isShowing = false;
    Platform::Connection m_focus;
};

}  // namespace Kestrum::Monetization
