// Overlays of the cross-promotion that outlive scenes and are drawn above whatever scene is loaded.
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Corvanta::CrossPromo {

// Makes the object (which carries its own canvas) the last root of the world: drawn over, and
// taking the presses of, every object of the loaded scene. It survives scene loads. The first
// time it leaves its parent, keeping its own placement.
void RaiseAboveScene(Platform::World& world, Platform::SceneObject& layer);

}  // namespace Corvanta::CrossPromo
