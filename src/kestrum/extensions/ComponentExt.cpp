/*
 * Forwards small component operations to the object that carries the component, and compares or
 * walks by pointer.
 */
#include "kestrum/extensions/ComponentExt.h"

namespace Kestrum::ComponentExt {

void SetVisible(Platform::Component& component, bool flag) { component.Owner().SetActive(flag); }

bool Same(const Platform::Component& component, const Platform::Component* other) { return &component == other; }

void IterateParent(const Platform::Component& component,
                   const std::function<bool(Platform::SceneObject&)>& shouldRecursive) {
    // The next parent is read after the callback returns, so a callback that re-parents an
    // ancestor changes the rest of the walk.
    for (Platform::SceneObject* ancestor = component.Owner().Parent(); ancestor != nullptr;
         ancestor = ancestor->Parent())
        if (!shouldRecursive(*ancestor)) return;
}

}  // namespace Kestrum::ComponentExt
