// A move of an element's anchored position through a list of steps.
#pragma once

#include <string>
#include <vector>

#include "kestrum/tween/core/CTweenBase.h"
#include "kestrum/tween/core/TweenSteps.h"

namespace Kestrum::Tween {

// Drives Image and ElementRect targets. Without an id the object's name identifies the tween;
// without loops it plays once.
class CTweenMove : public CTweenBase<TweenMoveData> {
public:
    CTweenMove(std::string id, Platform::SceneObject& object, Platform::Vector2 pos, float duration, Easing ease,
               TargetType targetType);
    CTweenMove(Platform::SceneObject& object, Platform::Vector2 pos, RangeData durationRange, Easing ease,
               TargetType targetType);
    CTweenMove(Platform::SceneObject& object, Platform::Vector2 pos, float duration, Easing ease,
               TargetType targetType);
    CTweenMove(Platform::SceneObject& object, std::vector<MoveData> moves, TargetType targetType);
    CTweenMove(TargetType targetType, Platform::SceneObject& object, MoveData move);
    CTweenMove(std::string id, TargetType targetType, Platform::SceneObject& object, std::vector<MoveData> moves);
    CTweenMove(std::string id, TargetType targetType, Platform::SceneObject& object, std::vector<MoveData> moves,
               LoopData loop);

    void Play() override;

    const std::vector<MoveData>& Steps() const { return m_data; }

private:
    std::vector<MoveData> m_data;
};

}  // namespace Kestrum::Tween
