#include "corvanta/cross_promo/view/SceneLayer.h"

#include <memory>

namespace Corvanta::CrossPromo {

void RaiseAboveScene(Platform::World& world, Platform::SceneObject& layer) {
    if (layer.Parent() != nullptr) {
        layer.SetParent(nullptr, false);
    } else if (world.Roots().empty() || world.Roots().back().get() != &layer) {
        // A scene loaded since: its roots came after the layer.
        if (std::unique_ptr<Platform::SceneObject> released = world.ReleaseRoot(layer)) world.AdoptRoot(std::move(released));
    }
    world.MarkPersistent(layer);
}

}  // namespace Corvanta::CrossPromo
