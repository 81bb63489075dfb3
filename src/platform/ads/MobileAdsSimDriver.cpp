#include "platform/ads/MobileAdsSimDriver.h"

#include "platform/ads/MobileAdsSim.h"
#include "platform/scene/World.h"

namespace Platform {

void MobileAdsSimDriver::Awake() {
    World* world = GetWorld();
    if (world == nullptr) return;
    m_focusToken = world->AddFocusListener([sim = m_sim](bool hasFocus) {
        if (auto service = sim.lock()) service->OnAppFocus(hasFocus);
    });
}

void MobileAdsSimDriver::Update(float dt) {
    if (auto service = m_sim.lock()) service->Update(dt);
}

void MobileAdsSimDriver::OnDestroy() {
    if (World* world = GetWorld(); world != nullptr && m_focusToken != 0) world->RemoveFocusListener(m_focusToken);
    m_focusToken = 0;
    if (auto service = m_sim.lock()) service->DetachWorld();
}

}  // namespace Platform
