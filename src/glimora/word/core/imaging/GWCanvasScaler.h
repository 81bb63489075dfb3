// Keeps the whole reference layout on squat screens (3:2 and wider, such as 4:3 tablets) and on
// screens taller than 16:9 (most phones of today, 19.5:9 and the like) by switching the canvas to
// its expanding scale mode; the screens between keep the scene's mode.
#pragma once

#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"

namespace Glimora::Word {

class GWCanvasScaler : public Platform::ComponentOf<GWCanvasScaler> {
public:
    // Screens with at most this height per width are squat.
    static constexpr float kSquatRatio = 1.5f;
    // Screens with more than this height per width (a hair over 16:9) are tall: the scene's blend
    // of fitting the width and the height would cut the reference layout's sides off there.
    static constexpr float kTallRatio = 1.8f;

    void RemapReferences(const Platform::CloneMap& map) override { map.Remap(m_canvasScaler); }

    // Acts once, on the screen size of the moment it is created.
    void Awake() override;

    // Scene data: the scaler of the canvas this sits on; when none is set, the canvas on the same
    // object.
    Platform::Canvas* m_canvasScaler = nullptr;

private:
    // Whether a screen of this many pixels needs the expanding mode.
    static bool NeedsWholeLayout(Platform::Vector2 screenPixels);
};

}  // namespace Glimora::Word
