// Connects the simulated ads service to the frame loop: advances it once per frame and tells it
// when the app moves to the background or returns. Lives on a persistent object of its own.
#pragma once

#include <memory>

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace Platform {

class MobileAdsSim;

class MobileAdsSimDriver : public ComponentOf<MobileAdsSimDriver> {
public:
    explicit MobileAdsSimDriver(std::weak_ptr<MobileAdsSim> sim) : m_sim(std::move(sim)) {}
    // A copy drives the same service but subscribes on its own.
    MobileAdsSimDriver(const MobileAdsSimDriver& other) : ComponentOf(other), m_sim(other.m_sim) {}

    void Awake() override;
    void Update(float dt) override;
    // The world is going away: the service stops drawing into it.
    void OnDestroy() override;

private:
    std::weak_ptr<MobileAdsSim> m_sim;
    Connection m_focus;
};

}  // namespace Platform
