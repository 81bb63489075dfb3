/*
 * Assembles a root object carrying the ad system and hangs each wanted manager on a child of its
 * own, below the object where AdSystem::InitSystem starts its search.
 */
#include "kestrum/monetization/ads/core/AdSystemTemplate.h"

#include <memory>

#include "kestrum/monetization/ads/core/AdInterstitialManager.h"
#include "kestrum/monetization/ads/core/AdOpenAppManager.h"
#include "kestrum/monetization/ads/core/AdRewardManager.h"
#include "kestrum/monetization/ads/core/AdSystem.h"
#include "platform/scene/SceneObject.h"

namespace Kestrum::Monetization {

Platform::ObjectTemplate BuildAdSystem(const AdSystemSetup& setup) {
    auto root = std::make_shared<Platform::SceneObject>("AdSystem");
    root->AddComponent<AdSystem>().m_admobTestConfig = setup.m_admobTestConfig;
    // With the default setup this makes two children, interstitial first and reward second, and no
    // app-open manager.
    if (setup.m_withInterstitialManager) root->CreateChild("AdInterstitialManager").AddComponent<AdInterstitialManager>();
    if (setup.m_withRewardManager) root->CreateChild("AdRewardManager").AddComponent<AdRewardManager>();
    if (setup.m_withOpenAppManager) root->CreateChild("AdOpenAppManager").AddComponent<AdOpenAppManager>();
    return root;
}

}  // namespace Kestrum::Monetization
