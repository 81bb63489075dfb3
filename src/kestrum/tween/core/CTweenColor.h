// A change of an element's colour (alpha included) through a list of steps.
#pragma once

#include <string>
#include <vector>

#include "kestrum/tween/core/CTweenBase.h"
#include "kestrum/tween/core/TweenSteps.h"

namespace Kestrum::Tween {

// Drives Image and Text targets. Without an id the object's name identifies the tween; without
// loops it plays once.
class CTweenColor : public CTweenBase<TweenColorData> {
public:
    CTweenColor(Platform::SceneObject& object, Platform::Color color, float duration, float delay, Easing ease,
                TargetType targetType);
    CTweenColor(std::string id, TargetType targetType, Platform::SceneObject& object, std::vector<ColorData> colors);
    CTweenColor(std::string id, TargetType targetType, Platform::SceneObject& object, std::vector<ColorData> colors,
                LoopData loop);

    void Play() override;

    const std::vector<ColorData>& Steps() const { return m_data; }

private:
    std::vector<ColorData> m_data;
};

}  // namespace Kestrum::Tween
