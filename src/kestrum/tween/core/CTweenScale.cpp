/*
 * Turns a target scale, or a list of them, into interpolation steps and starts them on m_tween.
 * The shorter constructors funnel into the last one, filling in the object's name as id, a
 * one-step list or a loop count of 0. Construction only stores the steps; Play builds the chain
 * anew from the scale the element has at that moment.
 */
#include "kestrum/tween/core/CTweenScale.h"

namespace Kestrum::Tween {

CTweenScale::CTweenScale(std::string id, Platform::SceneObject& object, Platform::Vector2 scale, float duration,
                         float delay, Easing ease, TargetType targetType)
    : CTweenScale(std::move(id), targetType, object, {ScaleData(scale, duration, ease, delay)}) {}

CTweenScale::CTweenScale(Platform::SceneObject& object, Platform::Vector2 scale, float duration, float delay,
                         Easing ease, TargetType targetType)
    : CTweenScale(object.Name(), object, scale, duration, delay, ease, targetType) {}

CTweenScale::CTweenScale(TargetType targetType, Platform::SceneObject& object, ScaleData scale)
    : CTweenScale(targetType, object, std::move(scale), LoopData(0)) {}

CTweenScale::CTweenScale(TargetType targetType, Platform::SceneObject& object, ScaleData scale, LoopData loop)
    : CTweenScale(object.Name(), targetType, object, {std::move(scale)}, loop) {}

CTweenScale::CTweenScale(Platform::SceneObject& object, Platform::Vector2 scale, float duration, LoopData loop,
                         float delay, Easing ease, TargetType targetType)
    : CTweenScale(object.Name(), targetType, object, {ScaleData(scale, duration, ease, delay)}, loop) {}

CTweenScale::CTweenScale(std::string id, TargetType targetType, Platform::SceneObject& object,
                         std::vector<ScaleData> scales)
    : CTweenScale(std::move(id), targetType, object, std::move(scales), LoopData(0)) {}

CTweenScale::CTweenScale(std::string id, TargetType targetType, Platform::SceneObject& object,
                         std::vector<ScaleData> scales, LoopData loop)
    : CTweenBase(std::move(id), targetType, object, loop), m_data(std::move(scales)) {
    // Tests m_data because scales has already been moved from; the step runner needs at least one
    // entry to index.
    RejectIfEmpty(m_data.empty());
}

void CTweenScale::Play() {
    if (!CanPlay()) return;
    std::vector<float> cur = m_tween.Values();
    // An image added after the tween was made is never read: start from scale 1.
    cur.resize(2, 1.0f);
    // From a current scale of 1, a To step of 2 followed by a By step of 0.5 gives the segments 1
    // to 2 and 2 to 2.5 on that axis.
    m_tween.Play(ChainSteps(std::move(cur), m_data,
                            [](const ScaleData& s) {
                                return std::vector<float>{s.m_scale.x, s.m_scale.y};
                            }),
                 m_loop);
}

}  // namespace Kestrum::Tween
