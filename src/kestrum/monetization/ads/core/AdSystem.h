// The engine's ad system: finds its managers (interstitials, rewarded videos, app-open ads) under
// its own object and updates them every frame for the whole run.
#pragma once

#include <optional>
#include <vector>

#include "kestrum/core/ISystem.h"
#include "kestrum/monetization/ads/core/AdmobTestConfig.h"
#include "kestrum/monetization/ads/core/IAdsManager.h"
#include "platform/scene/Component.h"

namespace Kestrum::Monetization {

class AdSystem : public Platform::ComponentOf<AdSystem>, public Core::ISystem {
public:
    AdSystem() = default;
    // A copy keeps the settings and finds its own managers when it is initialised.
    AdSystem(const AdSystem& other) : ComponentOf(other), ISystem(other), m_admobTestConfig(other.m_admobTestConfig) {}

    // Collects every manager on this object and its descendants, inactive ones included.
    void InitSystem() override;
    void StartSystem(Core::KesEngine&) override {}
    void UpdateSystem(float dt) override;
    // Scene changes are counted by the game's own system, which knows its interval.
    void OnChangeScene(int) override {}

    // The first manager that is a T, or nullptr.
    template <class T>
    T* GetManager() const {
        for (IAdsManager* manager : m_adsManagers)
            if (auto* t = dynamic_cast<T*>(manager)) return t;
        return nullptr;
    }
    const std::vector<IAdsManager*>& Managers() const { return m_adsManagers; }

    // Scene data: consent test settings for the AdMob service, or none.
    std::optional<AdmobTestConfig> m_admobTestConfig;

private:
    std::vector<IAdsManager*> m_adsManagers;
};

}  // namespace Kestrum::Monetization
