// The running part of a tween group: the tweens now playing, how they take turns, and the
// callbacks that wait for all of them to end.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "kestrum/tween/core/ITween.h"
#include "kestrum/tween/core/TweenCallback.h"

namespace Kestrum::Tween {

// Stored in scene data.
enum class TweenerType : int { Simultaneous = 0, StepByStep = 1 };

class TweenPlayer {
public:
    explicit TweenPlayer(TweenerType type = TweenerType::Simultaneous) : m_type(type) {}

    // Appends and plays, in order, every tween that is not already running here; a running one
    // keeps its place and its progress. The callback is kept only when something was appended.
    void Add(std::span<ITween* const> nodes, OnCompleteCallback callback);
    // One frame. Simultaneous: every running tween advances once, in list order. StepByStep: only
    // the front one. When the list empties the pending callbacks fire, and tweens they start here
    // advance in this same update. True while anything is still running.
    bool UpdateContainer(float dt);
    // Ends every running tween at its end values; the pending callbacks stay for the next update
    // that empties the list.
    void FastForward();
    // Stops every running tween where it is; the pending callbacks stay, as with FastForward.
    void Stop();

    std::size_t Count() const { return m_nodes.size(); }
    TweenerType Type() const { return m_type; }
    // The running tweens, in the order they were started.
    const std::vector<ITween*>& Nodes() const { return m_nodes; }
    std::size_t PendingCallbacks() const { return m_callback.Count(); }

private:
    bool IsRunning(const ITween* tween) const;

    // Not owned: the scene or the code that built a tween keeps it alive.
    std::vector<ITween*> m_nodes;
    TweenerType m_type;
    TweenCallback m_callback;
};

}  // namespace Kestrum::Tween
