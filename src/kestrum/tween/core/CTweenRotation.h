// A turn of an element about the screen axis through a list of steps, the short way round from
// where it stands.
#pragma once

#include <string>
#include <vector>

#include "kestrum/tween/core/CTweenBase.h"
#include "kestrum/tween/core/TweenSteps.h"

namespace Kestrum::Tween {

// Drives Image and ElementRect targets. Without an id the object's name identifies the tween;
// without loops it plays once.
class CTweenRotation : public CTweenBase<TweenRotationData> {
public:
    CTweenRotation(TargetType targetType, Platform::SceneObject& object, RotationData rotation);
    CTweenRotation(Platform::SceneObject& object, float rotation, float duration, Easing ease, TargetType targetType);
    CTweenRotation(std::string id, TargetType targetType, Platform::SceneObject& object, RotationData rotation);
    CTweenRotation(std::string id, TargetType targetType, Platform::SceneObject& object,
                   std::vector<RotationData> rotations);
    CTweenRotation(std::string id, TargetType targetType, Platform::SceneObject& object,
                   std::vector<RotationData> rotations, LoopData loop);

    void Play() override;

    const std::vector<RotationData>& Steps() const { return m_data; }

private:
    std::vector<RotationData> m_data;
};

}  // namespace Kestrum::Tween
