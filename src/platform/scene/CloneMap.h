// Maps the objects and components of a copied subtree to their copies, so that a copy's
// references point into the copy and never back into the original.
#pragma once

#include <type_traits>
#include <unordered_map>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

class CloneMap {
public:
    void Add(const SceneObject* original, SceneObject* copy) { m_objects[original] = copy; }
    void Add(const Component* original, Component* copy) { m_components[original] = copy; }

    SceneObject* Find(const SceneObject* original) const {
        const auto it = m_objects.find(original);
        return it == m_objects.end() ? nullptr : it->second;
    }
    Component* Find(const Component* original) const {
        const auto it = m_components.find(original);
        return it == m_components.end() ? nullptr : it->second;
    }

    // Points `ref` at the copy of what it referred to, when that lies inside the copied subtree;
    // a reference to anything outside the subtree is kept as it is.
    void Remap(SceneObject*& ref) const {
        if (SceneObject* copy = Find(ref)) ref = copy;
    }
    template <class T>
    void Remap(T*& ref) const {
        if (ref == nullptr) return;
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            if (SceneObject* copy = Find(static_cast<const SceneObject*>(ref))) ref = static_cast<T*>(copy);
        } else {
            // Interfaces reach their component through a cross-cast.
            const auto* asComponent = dynamic_cast<const Component*>(ref);
            if (asComponent == nullptr) return;
            if (Component* copy = Find(asComponent))
                if (T* typed = dynamic_cast<T*>(copy)) ref = typed;
        }
    }
    template <class Container>
    void RemapAll(Container& refs) const {
        for (auto& ref : refs) Remap(ref);
    }

private:
    std::unordered_map<const SceneObject*, SceneObject*> m_objects;
    std::unordered_map<const Component*, Component*> m_components;
};

}  // namespace Platform
