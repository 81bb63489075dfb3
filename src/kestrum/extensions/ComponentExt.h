// Helpers on components: visibility, cloning the carrying object, sibling look-ups, walking upwards.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kestrum/extensions/SceneObjectExt.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Kestrum::ComponentExt {

// Activates or deactivates the object that carries the component.
void SetVisible(Platform::Component& component, bool flag);

// Clones the component's object (see SceneObjectExt::Clone) and returns the copy's T.
template <class T>
T* Clone(const Platform::Component& component, Platform::SceneObject* parent, std::string_view name) {
    return SceneObjectExt::Clone<T>(component.Owner(), parent, name);
}

// count times: clones list[0] under its own parent with its name, appends the copy to the list and
// hands it to onClone when one is given. The list must not be empty.
template <class T>
void CloneToParent(std::vector<T*>& list, int count, const std::function<void(T*)>& onClone = {}) {
    for (int i = 0; i < count; ++i) {
        const T& original = *list[0];
        T* copy = Clone<T>(original, original.Owner().Parent(), {});
        list.push_back(copy);
        if (onClone) onClone(copy);
    }
}

// A new empty object named objName under parent, carrying a new T built from args.
template <class T, class... Args>
T& CreateComponent(Platform::SceneObject& parent, std::string objName, Args&&... args) {
    return parent.CreateChild(std::move(objName)).AddComponent<T>(std::forward<Args>(args)...);
}

// Every T on the component's object and its descendants, in hierarchy order, except the component
// itself. Inactive objects are searched only when includeInactive.
template <class T>
std::vector<T*> GetComponentsWithoutSelf(const Platform::Component& self, bool includeInactive = false) {
    std::vector<T*> found = self.Owner().GetComponentsInChildren<T>(includeInactive);
    // Compared as whole objects: T may be an interface that sits at another address than the base.
    const void* selfObject = dynamic_cast<const void*>(&self);
    std::erase_if(found, [selfObject](const T* t) { return dynamic_cast<const void*>(t) == selfObject; });
    return found;
}

// True when other is this very component.
bool Same(const Platform::Component& component, const Platform::Component* other);

// Calls shouldRecursive on the parent, then on each ancestor upwards, until the top or the first
// call that returns false.
void IterateParent(const Platform::Component& component,
                   const std::function<bool(Platform::SceneObject&)>& shouldRecursive);

}  // namespace Kestrum::ComponentExt
