// An ad service's source of full-screen interstitial ads.
#pragma once

namespace Kestrum::Monetization {

class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    // Ranks adapters of this kind: the lowest is asked first.
    virtual int Order() const = 0;
    // True when the adapter has started showing an ad; false lets the next adapter try.
    virtual bool ShowInterstitial() = 0;
};

}  // namespace Kestrum::Monetization
