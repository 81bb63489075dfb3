/*
 * Keeps one candidate among the registered adapters and asks it to show when the app regains
 * focus. Ready reports and registrations replace the candidate only with a better one, while a
 * close picks it afresh from the adapters that still hold an ad. The candidate is a raw pointer
 * into the list, valid because adapters are never removed here.
 */
#include "kestrum/monetization/ads/core/AdOpenAppManager.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace Kestrum::Monetization {

void AdOpenAppManager::Init(ShouldShowAdsFunc shouldShowAds) {
    m_hasInitialized = true;
    m_isShowing = false;
    m_shouldShowAds = std::move(shouldShowAds);
}

void AdOpenAppManager::Add(std::shared_ptr<IOpenApp> adapter) {
    if (adapter == nullptr || std::find(m_openApp.begin(), m_openApp.end(), adapter) != m_openApp.end()) return;
    m_openApp.push_back(std::move(adapter));
    // An ad that finished loading before its adapter was registered would otherwise go unseen
    // until the next close.
    if (m_openApp.back()->IsAdAvailable()) OnOpenAppReady(m_openApp.back().get());
}

bool AdOpenAppManager::ShouldShowAds() const { return !m_shouldShowAds || m_shouldShowAds(); }

void AdOpenAppManager::OnOpenAppReady(const IOpenApp* adapter) {
    const auto registered =
        std::find_if(m_openApp.begin(), m_openApp.end(), [adapter](const auto& a) { return a.get() == adapter; });
    // An unregistered adapter must not become the candidate, because nothing here would keep it
    // alive.
    if (registered == m_openApp.end()) return;
    // Strictly lower wins: with a candidate of Order 2, a ready adapter of Order 1 replaces it and
    // another of Order 2 does not.
    if (m_candidate == nullptr || (*registered)->Order() < m_candidate->Order()) m_candidate = registered->get();
}

void AdOpenAppManager::OnOpenAppClose() {
    m_candidate = nullptr;
    for (const std::shared_ptr<IOpenApp>& adapter : m_openApp) {
        const int order = adapter->Order();
        if (order >= kMaxCandidateOrder || !adapter->IsAdAvailable()) continue;
        if (m_candidate == nullptr || order < m_candidate->Order()) m_candidate = adapter.get();
    }
}

void AdOpenAppManager::Show() {
    if (!ShouldShowAds() || m_isShowing || m_candidate == nullptr) return;
    m_candidate->ShowOpenApp();
}

void AdOpenAppManager::OnAppPause(bool pauseStatus) {
    if (pauseStatus || !ShouldShowAds()) return;
    if (m_candidate != nullptr && !m_candidate->HasOwnAppResumeMethod()) Show();
}

void AdOpenAppManager::Awake() {
    m_focus = GetWorld()->AddFocusListener([this](bool hasFocus) { OnAppPause(!hasFocus); });
}

}  // namespace Kestrum::Monetization
