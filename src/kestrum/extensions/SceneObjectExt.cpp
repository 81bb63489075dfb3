#include "kestrum/extensions/SceneObjectExt.h"

#include <cstddef>

namespace Kestrum::SceneObjectExt {

using Platform::SceneObject;

SceneObject& Clone(const SceneObject& original, SceneObject* parent, std::string_view name) {
    // A template has no world of its own; the parent's world then makes the copy.
    Platform::World* world = original.GetWorld();
    if (world == nullptr && parent != nullptr) world = parent->GetWorld();
    SceneObject& copy = world->Instantiate(original, parent);
    if (!name.empty()) copy.SetName(std::string(name));
    return copy;
}

void IterateChildren(SceneObject& object, const std::function<bool(SceneObject&)>& shouldRecursive) {
    // Indexed: the callback may add children, which are then visited too.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = *object.Child(i);
        if (shouldRecursive(child)) IterateChildren(child, shouldRecursive);
    }
}

void DestroyChildren(SceneObject& object) {
    Platform::World* world = object.GetWorld();
    if (world == nullptr) return;
    for (std::size_t i = object.ChildCount(); i > 0; --i) world->Destroy(*object.Child(i - 1));
}

SceneObject& CreateSceneObject(std::string name, SceneObject& parent) { return parent.CreateChild(std::move(name)); }

}  // namespace Kestrum::SceneObjectExt
