// A node of the scene: name, active flag, element rectangle, owned children and components.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ElementRect.h"

namespace Platform {

class World;

class SceneObject {
public:
    // A detached object (a template, or one about to be placed in a world).
    explicit SceneObject(std::string name = "Object");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const;
    // Activating a subtree wakes the components that never woke; each wakes once.
    void SetActive(bool active);

    ElementRect& Rect() { return m_rect; }
    const ElementRect& Rect() const { return m_rect; }

    // The world the object lives in; nullptr for templates and other detached trees.
    World* GetWorld() const { return m_world; }
    bool IsPersistent() const;
    bool IsDestroyPending() const { return m_destroyPending; }

    // Hierarchy.
    SceneObject* Parent() const { return m_parent; }
    SceneObject& Root();
    std::size_t ChildCount() const { return m_children.size(); }
    SceneObject* Child(std::size_t index) const {
        return index < m_children.size() ? m_children[index].get() : nullptr;
    }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_children; }
    // The first direct child with the name, or a path of names separated by '/'.
    SceneObject* Find(std::string_view path) const;
    bool IsDescendantOf(const SceneObject& ancestor) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);

    // Creates an empty child at the end of the children.
    SceneObject& CreateChild(std::string name);
    // Adopts a detached tree as the last child.
    SceneObject& AdoptChild(std::unique_ptr<SceneObject> child);
    // Moves this object under newParent (nullptr: to the world's roots). With worldPositionStays
    // the object keeps its place on screen; otherwise it keeps its local placement.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    Component& AttachComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // First component of this object that is a T (a class or an interface).
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }
    // Hierarchy order: own components first, then each child's subtree in order. Objects that
    // are not active in the hierarchy are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        if (!includeInactive && !ActiveInHierarchy()) return found;
        VisitSubtree(includeInactive, [&found](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        if (!includeInactive && !ActiveInHierarchy()) return found;
        VisitSubtree(includeInactive, [&found](const SceneObject& o) {
            o.CollectOwn(found);
            return true;
        });
        return found;
    }
    // This object, then each ancestor upwards.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o != nullptr; o = o->m_parent)
            if (includeInactive || o->ActiveInHierarchy())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Calls visit on this object and, depth first, its descendants while visit returns true.
    // Inactive objects and their subtrees are skipped unless includeInactive.
    // Returns false when visit stopped the walk.
    bool VisitSubtree(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const;

private:
    friend class World;

    template <class T>
    void CollectOwn(std::vector<T*>& out) const {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    std::unique_ptr<SceneObject> DetachFromOwner();
    void SetWorldRecursive(World* world);

    std::string m_name;
    bool m_activeSelf = true;
    bool m_destroyPending = false;
    bool m_persistent = false;  // meaningful on roots only
    ElementRect m_rect;
    SceneObject* m_parent = nullptr;
    World* m_world = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace Platform
