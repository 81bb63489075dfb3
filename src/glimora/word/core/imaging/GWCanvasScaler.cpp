#include "glimora/word/core/imaging/GWCanvasScaler.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

bool GWCanvasScaler::NeedsWholeLayout(Platform::Vector2 screenPixels) {
    // A screen without a size (a window being created) keeps the scene's mode.
    if (!(screenPixels.x > 0.0f) || !(screenPixels.y > 0.0f)) return false;
    const float ratio = screenPixels.y / screenPixels.x;
    return ratio <= kSquatRatio || ratio > kTallRatio;
}

void GWCanvasScaler::Awake() {
    Platform::World& world = *GetWorld();
    if (m_canvasScaler == nullptr) m_canvasScaler = Owner().GetComponent<Platform::Canvas>();
    if (m_canvasScaler == nullptr) {
        world.GetLog().Error("GWCanvasScaler on '" + Owner().Name() + "' has no canvas");
        return;
    }
    if (!NeedsWholeLayout(world.ScreenSize())) return;
    m_canvasScaler->scaleMode = Platform::Canvas::ScaleMode::Expand;
    // The canvas may have sized itself already; it only looks again when the screen changes.
    m_canvasScaler->ApplyScreenSize(world.ScreenSize());
}

}  // namespace Glimora::Word
