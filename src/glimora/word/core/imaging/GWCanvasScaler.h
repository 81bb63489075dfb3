// Keeps the whole reference layout on squat screens (3:2 and wider, such as 4:3 tablets) by
// switching the canvas to its expanding scale mode; taller screens keep the scene's mode.
#pragma once

#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"

namespace Glimora::Word {

class GWCanvasScaler : public Platform::ComponentOf<GWCanvasScaler> {
public:
    // Screens with at most this height per width are squat.
    static constexpr float kSquatRatio = 1.5f;

    void RemapReferences(const Platform::CloneMap& map) override { map.Remap(m_canvasScaler); }

    // Acts once, on the screen size of the moment it is created.
    void Awake() override;

    // Scene data: the scaler of the canvas this sits on; when none is set, the canvas on the same
    // object.
    Platform::Canvas* m_canvasScaler = nullptr;

private:
    // Whether a screen of this many pixels needs the expanding mode.
    static bool IsSquat(Platform::Vector2 screenPixels);
};

}  // namespace Glimora::Word
