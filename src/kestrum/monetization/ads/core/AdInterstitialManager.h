// Attempts a full-screen interstitial on a rhythm of scene changes, through whichever registered
// ad service can show one.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "kestrum/generics/CapacityData.h"
#include "kestrum/monetization/ads/core/IAdsManager.h"
#include "kestrum/monetization/ads/core/IInterstitial.h"
#include "platform/scene/Component.h"

namespace Kestrum::Monetization {

class AdInterstitialManager : public Platform::ComponentOf<AdInterstitialManager>, public IAdsManager {
public:
    AdInterstitialManager() = default;
    // A copy starts uninitialised and empty: adapters register with the living manager.
    AdInterstitialManager(const AdInterstitialManager& other) : ComponentOf(other), IAdsManager(other) {}

    // With maxInterval N, N scene changes pass quietly and the next one attempts an ad.
    void Init(int maxInterval);
    // Ignores an adapter already registered.
    void Add(std::shared_ptr<IInterstitial> adapter);
    // Once per scene change, the start scene's included. An attempt that finds no ad still
    // starts a new cycle.
    void AddInterval();
    // True when the next AddInterval will attempt an interstitial.
    bool IsBeforeShowInterstitial() const;
    // Asks the adapters, lowest Order first, until one shows an ad.
    void Show();
    void UpdateAdManager(float) override {}

    bool HasInitialized() const { return m_hasInitialized; }
    // The scene changes counted towards the next attempt; none before Init.
    const std::optional<CapacityData>& Interval() const { return m_interval; }
    const std::vector<std::shared_ptr<IInterstitial>>& Interstitials() const { return m_interstitials; }

private:
    std::vector<std::shared_ptr<IInterstitial>> m_interstitials;
    std::optional<CapacityData> m_interval;
    bool m_hasInitialized = false;
};

}  // namespace Kestrum::Monetization
