#include "kestrum/monetization/ads/core/AdInterstitialManager.h"

#include <algorithm>
#include <string>

#include "kestrum/monetization/ads/core/AdapterOrder.h"
#include "platform/scene/World.h"

namespace Kestrum::Monetization {

void AdInterstitialManager::Init(int maxInterval) {
    if (maxInterval < 0) {
        // A negative capacity is never full, so the count would climb for ever and no ad would
        // ever be attempted; the nearest meaningful rhythm is an attempt on every scene change.
        if (Platform::World* world = GetWorld())
            world->GetLog().Error("interstitial interval " + std::to_string(maxInterval) + " is negative, using 0");
        maxInterval = 0;
    }
    m_hasInitialized = true;
    m_interval.emplace(maxInterval);
}

void AdInterstitialManager::Add(std::shared_ptr<IInterstitial> adapter) {
    if (adapter == nullptr ||
        std::find(m_interstitials.begin(), m_interstitials.end(), adapter) != m_interstitials.end())
        return;
    m_interstitials.push_back(std::move(adapter));
}

void AdInterstitialManager::AddInterval() {
    // Before Init there is no rhythm to count towards.
    if (!m_interval || m_interval->Add()) return;
    m_interval->SetCur(0);
    Show();
}

bool AdInterstitialManager::IsBeforeShowInterstitial() const { return m_interval && m_interval->IsFull(); }

void AdInterstitialManager::Show() {
    if (!m_hasInitialized || m_interstitials.empty()) return;
    ShowByOrder(m_interstitials, [](IInterstitial& adapter) { return adapter.ShowInterstitial(); });
}

}  // namespace Kestrum::Monetization
