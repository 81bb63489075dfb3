/*
 * Implements the scene tree, in which each parent owns its children and the world owns the roots.
 * Structural changes set the links and the world pointer first and tell the world afterwards,
 * because the world may run component hooks at once and those hooks look at the tree. Activity is
 * worked out by climbing the parents, so changes compare the state before and after to see whether
 * the world must hear of them.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace Platform {

// The rectangle needs its owner to reach the parent's rectangle.
SceneObject::SceneObject(std::string name) : m_name(std::move(name)) { m_rect.m_owner = this; }

// Frees children and components without running their hooks; World::DeleteObject calls those
// beforehand.
SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->m_parent)
        if (!o->m_activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    // Under an inactive parent the flag changes but both results are false, so no hook runs until
    // the parent is switched on.
    const bool wasActive = ActiveInHierarchy();
    m_activeSelf = active;
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive && m_world != nullptr) m_world->OnActivationChanged(*this, nowActive);
}

bool SceneObject::IsPersistent() const {
    const SceneObject* root = this;
    while (root->m_parent != nullptr) root = root->m_parent;
    return root->m_persistent;
}

SceneObject& SceneObject::Root() {
    SceneObject* root = this;
    while (root->m_parent != nullptr) root = root->m_parent;
    return *root;
}

// For "Panel/Title" the first turn looks for a child "Panel" and the second for "Title" below it.
// An empty path gives nullptr, not this object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : current->m_children)
            if (child->m_name == name) {
                next = child.get();
                break;
            }
        // The search does not go back: if the first "Panel" has no "Title", a second child called
        // "Panel" is not tried.
        if (next == nullptr) return nullptr;
        current = next;
        // Without the npos test, slash + 1 would wrap to 0 and the last name would be searched for
        // again.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<SceneObject*>(current);
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = m_parent; o != nullptr; o = o->m_parent)
        if (o == &ancestor) return true;
    return false;
}

// Roots are counted in the world's list. A detached object has no siblings and reports 0, the same
// as a first child.
std::size_t SceneObject::SiblingIndex() const {
    const auto* siblings = m_parent ? &m_parent->m_children : (m_world ? &m_world->Roots() : nullptr);
    if (siblings == nullptr) return 0;
    for (std::size_t i = 0; i < siblings->size(); ++i)
        if ((*siblings)[i].get() == this) return i;
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (m_parent == nullptr) return;
    auto& siblings = m_parent->m_children;
    const std::size_t from = SiblingIndex();
    // This object is itself in the list, so size() - 1 cannot wrap; an index that is too large
    // means the last place.
    index = std::min(index, siblings.size() - 1);
    // Rotating shifts just the siblings in between. In A B C D, moving A to index 2 gives B C A D,
    // and moving D to index 1 gives A D B C.
    if (from < index)
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    siblings.begin() + static_cast<std::ptrdiff_t>(index) + 1);
    else if (index < from)
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(index),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1);
}

SceneObject& SceneObject::CreateChild(std::string name) {
    return AdoptChild(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    SceneObject& ref = *child;
    child->m_parent = this;
    // The whole subtree gets the world before OnAttached, whose Awake calls may ask for it.
    child->SetWorldRecursive(m_world);
    m_children.push_back(std::move(child));
    if (m_world != nullptr) m_world->OnAttached(ref);
    return ref;
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == m_parent) return;
    // An object cannot move under itself, and a detached tree cannot become a root of no world.
    if (newParent == this || (newParent != nullptr && newParent->IsDescendantOf(*this))) return;
    if (newParent == nullptr && m_world == nullptr) return;

    // World placement and activity are read while the old parent is still linked, since they
    // depend on it.
    const Vector2 worldPos = m_rect.WorldPosition();
    const float worldRot = m_rect.WorldRotation();
    const Vector2 worldScale = m_rect.WorldScale();
    const bool wasActive = ActiveInHierarchy();

    std::unique_ptr<SceneObject> self = DetachFromOwner();
    // The top of a detached tree has no owner to release it, so nothing moves; AdoptChild takes
    // such a tree.
    if (!self) return;
    if (newParent != nullptr) {
        m_parent = newParent;
        SetWorldRecursive(newParent->m_world);
        newParent->m_children.push_back(std::move(self));
    } else {
        // DetachFromOwner leaves m_world set, which is why it can still be used here.
        m_world->AdoptRoot(std::move(self));
    }

    if (worldPositionStays) {
        const float parentRot = m_parent ? m_parent->m_rect.WorldRotation() : 0.0f;
        const Vector2 parentScale = m_parent ? m_parent->m_rect.WorldScale() : Vector2{1.0f, 1.0f};
        // A world rotation of 90 under a parent at 30 becomes 60 locally; a world scale of 2 under
        // a parent scale of 4 becomes 0.5.
        m_rect.localRotation = worldRot - parentRot;
        // No local scale can make up for a parent scale of zero, so that axis keeps its value.
        if (parentScale.x != 0.0f) m_rect.localScale.x = worldScale.x / parentScale.x;
        if (parentScale.y != 0.0f) m_rect.localScale.y = worldScale.y / parentScale.y;
        m_rect.SetWorldPosition(worldPos);
    }

    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive && m_world != nullptr) m_world->OnActivationChanged(*this, nowActive);
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    component->m_owner = this;
    m_components.push_back(std::move(component));
    // On an active object outside a scene build, Awake and OnEnable run inside this call, so
    // values set on the component afterwards come too late for them.
    if (m_world != nullptr) m_world->OnComponentAdded(ref);
    return ref;
}

bool SceneObject::VisitSubtree(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const {
    // The starting object is visited whatever its own flag says; the filter applies to the
    // children.
    if (!visit(*this)) return false;
    for (const auto& child : m_children) {
        if (!includeInactive && !child->m_activeSelf) continue;
        if (!child->VisitSubtree(includeInactive, visit)) return false;
    }
    return true;
}

// Hands the caller sole ownership: dropping the result deletes the whole subtree. The result is
// null when neither a parent nor a world holds the object.
std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    if (m_parent == nullptr) return m_world ? m_world->ReleaseRoot(*this) : nullptr;
    auto& siblings = m_parent->m_children;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    m_parent = nullptr;
    return self;
}

void SceneObject::SetWorldRecursive(World* world) {
    m_world = world;
    for (auto& child : m_children) child->SetWorldRecursive(world);
}

}  // namespace Platform
