// Completion callbacks that fire once each.
#pragma once

#include <functional>
#include <vector>

namespace Kestrum::Tween {

using OnCompleteCallback = std::function<void()>;

class TweenCallback {
public:
    // An empty callback adds nothing; the same callback added twice fires twice.
    void AddCallback(OnCompleteCallback cb);
    // Fires every callback added so far, in order, and forgets each as it fires; callbacks added
    // while they fire wait for the next time.
    void InvokeCallbacks();
    bool Empty() const { return m_callbacks.empty(); }
    std::size_t Count() const { return m_callbacks.size(); }

private:
    std::vector<OnCompleteCallback> m_callbacks;
};

}  // namespace Kestrum::Tween
