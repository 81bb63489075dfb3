// A group of tweens registered once and played later by identifier, all at once or one after
// another, with callbacks that fire when everything it started has ended.
#pragma once

#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "kestrum/tween/core/ITween.h"
#include "kestrum/tween/core/TweenCallback.h"
#include "kestrum/tween/core/TweenPlayer.h"
#include "platform/scene/SceneObject.h"

namespace Kestrum::Tween {

class CTweenChainer {
public:
    CTweenChainer() : CTweenChainer(TweenerType::Simultaneous) {}
    explicit CTweenChainer(TweenerType type) : m_tweener(type) {}

    // Sets the tween up and registers it. A tween registered again keeps its one entry but is set
    // up again, which rebuilds a tween component from its configuration.
    CTweenChainer& Add(ITween& node);
    CTweenChainer& Add(std::span<ITween* const> nodes);
    // The tweens on the object and, with includeChildren, on its whole subtree (inactive objects
    // too), own components first, then each child's subtree in child order.
    CTweenChainer& Add(Platform::SceneObject& object, bool includeChildren);
    // The tweens on each object itself, not on its children.
    CTweenChainer& Add(std::span<Platform::SceneObject* const> objects);

    // Plays every registered tween whose identifier equals one of tweenIds, ignoring letter case,
    // in the order of the identifiers and then of registration. False, with the callback dropped,
    // when nothing matches; true even when every match was running already.
    bool PlayExistingTween(const std::vector<std::string>& tweenIds, OnCompleteCallback callback = {});
    void PlayExistingAll(OnCompleteCallback callback = {});
    // Plays these tweens, registered here or not.
    void PlayOnly(std::span<ITween* const> tweens, OnCompleteCallback callback = {});

    // Once per frame; true while anything still runs after this update.
    bool Update(float dt) { return m_tweener.UpdateContainer(dt); }
    bool IsPlaying() const { return m_tweener.Count() > 0; }
    void FastForward() { m_tweener.FastForward(); }
    void Stop() { m_tweener.Stop(); }

    // The registered tweens, in registration order.
    const std::vector<ITween*>& Tweens() const { return m_tweens; }
    const TweenPlayer& Player() const { return m_tweener; }

private:
    TweenPlayer m_tweener;
    // Registration only grows; the set answers "already registered?" without a walk.
    std::vector<ITween*> m_tweens;
    std::unordered_set<const ITween*> m_registered;
};

}  // namespace Kestrum::Tween
