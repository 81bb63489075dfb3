// Builds the ad system's object: the system and, on child objects, the managers the game wants.
#pragma once

#include <optional>

#include "kestrum/monetization/ads/core/AdmobTestConfig.h"
#include "platform/scene/World.h"

namespace Kestrum::Monetization {

struct AdSystemSetup {
    std::optional<AdmobTestConfig> m_admobTestConfig;
    bool m_withInterstitialManager = true;
    bool m_withRewardManager = true;
    // No app-open adapter is registered by the game, so its manager is left out by default.
    bool m_withOpenAppManager = false;
};

Platform::ObjectTemplate BuildAdSystem(const AdSystemSetup& setup);

}  // namespace Kestrum::Monetization
