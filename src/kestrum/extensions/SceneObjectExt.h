// Helpers on scene objects: cloning with a component look-up, walking and destroying children.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Kestrum::SceneObjectExt {

// Copies original with its subtree under parent (a root when parent is nullptr), keeping the local
// position, scale and rotation, and names the copy name unless name is empty. original or parent
// must live in a world: the copy is made by it and wakes at once.
Platform::SceneObject& Clone(const Platform::SceneObject& original, Platform::SceneObject* parent,
                             std::string_view name);

// The copy's own component of kind T, or nullptr when the copy has none.
template <class T>
T* Clone(const Platform::SceneObject& original, Platform::SceneObject* parent, std::string_view name) {
    return Clone(original, parent, name).template GetComponent<T>();
}

// Depth first over the children in order, inactive ones included: calls shouldRecursive on each
// child and descends into it only when the call returns true.
void IterateChildren(Platform::SceneObject& object,
                     const std::function<bool(Platform::SceneObject&)>& shouldRecursive);

// Queues every child for destruction, last child first; they go at the end of the frame.
void DestroyChildren(Platform::SceneObject& object);

// A new empty child of parent with default local placement.
Platform::SceneObject& CreateSceneObject(std::string name, Platform::SceneObject& parent);

// Queues the object's first component of kind T for destruction at the end of the frame. A detached
// tree has no frame to end, so nothing happens there.
template <class T>
void DestroyComponent(Platform::SceneObject& object) {
    Platform::World* world = object.GetWorld();
    if (world == nullptr) return;
    if (T* component = object.GetComponent<T>()) world->Destroy(*component);
}

}  // namespace Kestrum::SceneObjectExt
