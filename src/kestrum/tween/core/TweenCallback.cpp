#include "kestrum/tween/core/TweenCallback.h"

namespace Kestrum::Tween {

void TweenCallback::AddCallback(OnCompleteCallback cb) {
    if (cb) m_callbacks.push_back(std::move(cb));
}

void TweenCallback::InvokeCallbacks() {
    if (m_callbacks.empty()) return;
    // The snapshot leaves the list empty before anything runs, so a callback that adds another
    // keeps it for the next time.
    std::vector<OnCompleteCallback> snapshot;
    snapshot.swap(m_callbacks);
    for (OnCompleteCallback& cb : snapshot) cb();
}

}  // namespace Kestrum::Tween
