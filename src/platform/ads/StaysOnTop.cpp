/*
 * Puts its owner's root back at the end of the world's root list after a scene loads, by releasing
 * the root and adopting it again.
 */
#include "platform/ads/StaysOnTop.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Platform {

void StaysOnTop::Awake() {
    if (World* world = GetWorld())
        m_sceneLoaded = world->AddSceneLoadedListener([this](const SceneInfo&, LoadSceneMode) { Raise(); });
}

void StaysOnTop::Raise() {
    World* world = GetWorld();
    SceneObject& root = Owner().Root();
    if (world == nullptr || root.IsDestroyPending() || world->Roots().empty() || world->Roots().back().get() == &root)
        return;
    // Only ownership moves here; the object stays where it is, so root remains a valid reference
    // below.
    if (std::unique_ptr<SceneObject> released = world->ReleaseRoot(root)) {
        world->AdoptRoot(std::move(released));
        world->MarkPersistent(root);  // releasing a root forgets that it survives scene loads
    }
}

}  // namespace Platform
