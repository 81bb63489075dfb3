#include "kestrum/tween/core/TweenPlayer.h"

#include <algorithm>

namespace Kestrum::Tween {

bool TweenPlayer::IsRunning(const ITween* tween) const {
    return std::find(m_nodes.begin(), m_nodes.end(), tween) != m_nodes.end();
}

void TweenPlayer::Add(std::span<ITween* const> nodes, OnCompleteCallback callback) {
    bool appended = false;
    for (ITween* node : nodes) {
        if (node == nullptr || IsRunning(node)) continue;
        m_nodes.push_back(node);
        node->Play();
        appended = true;
    }
    if (appended) m_callback.AddCallback(std::move(callback));
}

bool TweenPlayer::UpdateContainer(float dt) {
    // Indices rather than iterators: a tween's own completion callback may start more tweens in
    // this group, which appends to the list while it is walked.
    std::size_t position = 0;
    while (position < m_nodes.size()) {
        ITween* tween = m_nodes[position];
        bool removed = false;
        if (!tween->UpdateTween(dt)) {
            // A callback of the tween may have stopped the whole group; then it is gone already.
            if (position < m_nodes.size() && m_nodes[position] == tween)
                m_nodes.erase(m_nodes.begin() + static_cast<std::ptrdiff_t>(position));
            removed = true;
        }
        if (m_nodes.empty()) {
            // What the callbacks start stands at the front and moves in this update.
            m_callback.InvokeCallbacks();
            position = 0;
            continue;
        }
        if (m_type == TweenerType::StepByStep) break;
        if (!removed) ++position;
    }
    return !m_nodes.empty();
}

// Front to back, as the tweens were started; clearing at the end keeps the list's storage for
// the next request.
void TweenPlayer::FastForward() {
    for (std::size_t i = 0; i < m_nodes.size(); ++i) m_nodes[i]->FastForward();
    m_nodes.clear();
}

void TweenPlayer::Stop() {
    for (std::size_t i = 0; i < m_nodes.size(); ++i) m_nodes[i]->Stop();
    m_nodes.clear();
}

}  // namespace Kestrum::Tween
