/*
 * Turns an element through angles in degrees, building the start and end of each step itself. The
 * constructors gather their input into a list of steps. Play reads the current angle, then carries
 * each step's end into the next as it fills the list for the engine.
 */
#include "kestrum/tween/core/CTweenRotation.h"

namespace Kestrum::Tween {

CTweenRotation::CTweenRotation(TargetType targetType, Platform::SceneObject& object, RotationData rotation)
    : CTweenRotation(object.Name(), targetType, object, std::move(rotation)) {}

CTweenRotation::CTweenRotation(Platform::SceneObject& object, float rotation, float duration, Easing ease,
                               TargetType targetType)
    : CTweenRotation(targetType, object, RotationData(rotation, duration, ease, 0.0f)) {}

CTweenRotation::CTweenRotation(std::string id, TargetType targetType, Platform::SceneObject& object,
                               RotationData rotation)
    : CTweenRotation(std::move(id), targetType, object, std::vector<RotationData>{std::move(rotation)}) {}

CTweenRotation::CTweenRotation(std::string id, TargetType targetType, Platform::SceneObject& object,
                               std::vector<RotationData> rotations)
    : CTweenRotation(std::move(id), targetType, object, std::move(rotations), LoopData(0)) {}

CTweenRotation::CTweenRotation(std::string id, TargetType targetType, Platform::SceneObject& object,
                               std::vector<RotationData> rotations, LoopData loop)
    : CTweenBase(std::move(id), targetType, object, loop), m_data(std::move(rotations)) {
    RejectIfEmpty(m_data.empty());
}

void CTweenRotation::Play() {
    if (!CanPlay()) return;
    const std::vector<float>& read = m_tween.Values();
    // Just the first value counts as the angle; an element that gives none starts from 0.
    float cur = read.empty() ? 0.0f : read[0];
    std::vector<TweenLerpData> steps;
    steps.reserve(m_data.size());
    // Angles above 180 become their negative equivalent: 200 starts at -160, while 180 stays. From
    // a read of 350, steps to 10 and then 90 give -10 to 10 and 10 to 90.
    for (const RotationData& step : m_data) {
        // The angle is read in [0, 360): an element at 350 heading for 10 turns 20 degrees
        // forwards through 0, not 340 back.
        const float start = cur > 180.0f ? cur - 360.0f : cur;
        // By adds to the angle as read, and the next step starts from that unadjusted end.
        const float end = step.m_tweenData.m_tweenType == TweenType::To ? step.m_rotation : cur + step.m_rotation;
        steps.emplace_back(start, end, step.m_tweenData);
        // The end is carried unwrapped, so the next start may differ from it by 360: an end of 270
        // is followed by a start of -90, the same orientation.
        cur = end;
    }
    m_tween.Play(std::move(steps), m_loop);
}

}  // namespace Kestrum::Tween
