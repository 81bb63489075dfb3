/*
 * Registers tweens and hands chosen ones to a player. Each way of registering ends in the
 * single-tween Add, so setup and the duplicate check happen there alone. Playing passes a list and
 * its callback to the one shared player, which Update then advances. Tweens are held by plain
 * pointer and must outlive their use here.
 */
#include "kestrum/tween/core/CTweenChainer.h"

#include <algorithm>

#include "kestrum/extensions/StringExt.h"

namespace Kestrum::Tween {

CTweenChainer& CTweenChainer::Add(ITween& node) {
    node.Setup();
    // Insert reports true just for a pointer not seen before, so adding A, B, A leaves the list A,
    // B.
    if (m_registered.insert(&node).second) m_tweens.push_back(&node);
    return *this;
}

CTweenChainer& CTweenChainer::Add(std::span<ITween* const> nodes) {
    for (ITween* node : nodes)
        if (node != nullptr) Add(*node);
    return *this;
}

CTweenChainer& CTweenChainer::Add(Platform::SceneObject& object, bool includeChildren) {
    const std::vector<ITween*> found =
        includeChildren ? object.GetComponentsInChildren<ITween>(true) : object.GetComponents<ITween>();
    return Add(found);
}

CTweenChainer& CTweenChainer::Add(std::span<Platform::SceneObject* const> objects) {
    for (Platform::SceneObject* object : objects)
        if (object != nullptr) Add(*object, false);
    return *this;
}

bool CTweenChainer::PlayExistingTween(const std::vector<std::string>& tweenIds, OnCompleteCallback callback) {
    if (tweenIds.empty()) return false;
    std::vector<ITween*> selected;
    for (const std::string& id : tweenIds) {
        // The walk goes on after a match because several tweens may share an identifier.
        for (ITween* tween : m_tweens) {
            if (!StringExt::IsEqual(tween->TweenId(), id)) continue;
            // A tween named by two identifiers keeps the place of the first.
            if (std::find(selected.begin(), selected.end(), tween) == selected.end()) selected.push_back(tween);
        }
    }
    if (selected.empty()) return false;
    m_tweener.Add(selected, std::move(callback));
    return true;
}

void CTweenChainer::PlayExistingAll(OnCompleteCallback callback) { m_tweener.Add(m_tweens, std::move(callback)); }

void CTweenChainer::PlayOnly(std::span<ITween* const> tweens, OnCompleteCallback callback) {
    m_tweener.Add(tweens, std::move(callback));
}

}  // namespace Kestrum::Tween
