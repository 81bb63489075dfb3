// A change of an element's local scale through a list of steps.
#pragma once

#include <string>
#include <vector>

#include "kestrum/tween/core/CTweenBase.h"
#include "kestrum/tween/core/TweenSteps.h"

namespace Kestrum::Tween {

// Drives Image and ElementRect targets. Without an id the object's name identifies the tween;
// without loops it plays once.
class CTweenScale : public CTweenBase<TweenScaleData> {
public:
    CTweenScale(std::string id, Platform::SceneObject& object, Platform::Vector2 scale, float duration, float delay,
                Easing ease, TargetType targetType);
    CTweenScale(Platform::SceneObject& object, Platform::Vector2 scale, float duration, float delay, Easing ease,
                TargetType targetType);
    CTweenScale(TargetType targetType, Platform::SceneObject& object, ScaleData scale);
    CTweenScale(TargetType targetType, Platform::SceneObject& object, ScaleData scale, LoopData loop);
    CTweenScale(Platform::SceneObject& object, Platform::Vector2 scale, float duration, LoopData loop, float delay,
                Easing ease, TargetType targetType);
    CTweenScale(std::string id, TargetType targetType, Platform::SceneObject& object, std::vector<ScaleData> scales);
    CTweenScale(std::string id, TargetType targetType, Platform::SceneObject& object, std::vector<ScaleData> scales,
                LoopData loop);

    void Play() override;

    const std::vector<ScaleData>& Steps() const { return m_data; }

private:
    std::vector<ScaleData> m_data;
};

}  // namespace Kestrum::Tween
