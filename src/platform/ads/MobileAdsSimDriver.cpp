/*
 * Forwards focus changes, frame steps and its own destruction to the ads service through a weak
 * pointer, so each hook does nothing once the service is gone.
 */
#include "platform/ads/MobileAdsSimDriver.h"

#include "platform/ads/MobileAdsSim.h"
#include "platform/scene/World.h"

namespace Platform {

void MobileAdsSimDriver::Awake() {
    World* world = GetWorld();
    if (world == nullptr) return;
    m_focus = world->AddFocusListener([sim = m_sim](bool hasFocus) {
        if (auto service = sim.lock()) service->OnAppFocus(hasFocus);
    });
}

void MobileAdsSimDriver::Update(float dt) {
    if (auto service = m_sim.lock()) service->Update(dt);
}

void MobileAdsSimDriver::OnDestroy() {
    if (auto service = m_sim.lock()) service->DetachWorld();
}

}  // namespace Platform
