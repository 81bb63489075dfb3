// One part of the ad system (interstitials, rewarded videos, app-open ads), updated every frame.
#pragma once

namespace Kestrum::Monetization {

class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual void UpdateAdManager(float dt) = 0;
};

}  // namespace Kestrum::Monetization
