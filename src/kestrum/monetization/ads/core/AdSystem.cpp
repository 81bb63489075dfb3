/*
 * Fills a list of managers in InitSystem and ticks it on each UpdateSystem; a manager added later
 * goes unseen until InitSystem runs again.
 */
#include "kestrum/monetization/ads/core/AdSystem.h"

#include "platform/scene/SceneObject.h"

namespace Kestrum::Monetization {

void AdSystem::InitSystem() { m_adsManagers = Owner().GetComponentsInChildren<IAdsManager>(true); }

void AdSystem::UpdateSystem(float dt) {
    for (IAdsManager* manager : m_adsManagers) manager->UpdateAdManager(dt);
}

}  // namespace Kestrum::Monetization
