// A tween group that drives itself: it takes in every tween of its object's subtree when it
// starts, plays the configured identifiers and advances them each frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kestrum/tween/core/CTweenChainer.h"
#include "platform/scene/Component.h"

namespace Kestrum::Tween {

class TweenChainer : public Platform::ComponentOf<TweenChainer> {
public:
    TweenChainer() = default;
    // A copy takes the scene settings only; it builds its own group when it starts.
    TweenChainer(const TweenChainer& other);

    void Start() override;
    void Update(float dt) override;

    // Before the component has started there is no group yet, and these do nothing.
    void Play(const std::string& tweenId);
    void Stop();
    void FastForward();
    // Ends whatever runs, then plays m_playOnAwake again.
    void Replay();

    // The group built at start, or nullptr before it.
    CTweenChainer* Group() const { return m_tweener.get(); }

    TweenerType m_tweenerType = TweenerType::Simultaneous;
    std::vector<std::string> m_playOnAwake;  // identifiers played at start and on Replay

private:
    std::unique_ptr<CTweenChainer> m_tweener;
};

}  // namespace Kestrum::Tween
