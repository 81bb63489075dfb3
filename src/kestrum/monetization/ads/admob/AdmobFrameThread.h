// The AdMob service calls back on its own threads; the adapters do their work (state, logging,
// new requests) on the frame thread. These wrap a callback so that it only hands its arguments
// over, and the work runs in the next frame while its owner still exists.
#pragma once

#include <memory>
#include <utility>

#include "platform/ads/MobileAds.h"

namespace Kestrum::Monetization {

// work(owner) runs on the frame thread, unless the owner has gone by then.
template <class Owner, class Work>
void RunOnFrameThread(Platform::MobileAds& sdk, std::weak_ptr<Owner> owner, Work work) {
    sdk.RunInNextFrame([owner = std::move(owner), work = std::move(work)]() mutable {
        if (std::shared_ptr<Owner> self = owner.lock()) work(*self);
    });
}

// A callback for the service that forwards its arguments to owner.method on the frame thread.
// The service outlives its callbacks, so the raw pointer to it stays good while one runs.
template <class Owner, class... Args>
auto OnFrameThread(Platform::MobileAds& sdk, std::weak_ptr<Owner> owner, void (Owner::*method)(Args...)) {
    return [sdk = &sdk, owner = std::move(owner), method](std::decay_t<Args>... args) {
        RunOnFrameThread(*sdk, owner, [method, ... args = std::move(args)](Owner& self) mutable {
            (self.*method)(std::move(args)...);
        });
    };
}

}  // namespace Kestrum::Monetization
