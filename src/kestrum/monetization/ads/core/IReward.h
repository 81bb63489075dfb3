// An ad service's source of rewarded videos.
#pragma once

#include "kestrum/monetization/ads/core/IRewardAdListener.h"

namespace Kestrum::Monetization {

class IReward {
public:
    virtual ~IReward() = default;
    // Ranks adapters of this kind: the lowest is asked first.
    virtual int Order() const = 0;
    // True when the adapter has started showing a video; listener->OnRewarded() follows once the
    // user has earned the reward, possibly from the ad service's own thread.
    virtual bool ShowReward(IRewardAdListener* listener) = 0;
    // True when a video is loaded, so that a show now would start it; frame thread.
    virtual bool IsRewardReady() const = 0;
};

}  // namespace Kestrum::Monetization
