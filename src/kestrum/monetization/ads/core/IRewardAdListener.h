// Whoever waits for the reward of a rewarded video.
#pragma once

namespace Kestrum::Monetization {

class IRewardAdListener {
public:
    virtual ~IRewardAdListener() = default;
    // The user has earned the reward.
    virtual void OnRewarded() = 0;
};

}  // namespace Kestrum::Monetization
