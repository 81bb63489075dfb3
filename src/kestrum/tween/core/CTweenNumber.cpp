#include "kestrum/tween/core/CTweenNumber.h"

namespace Kestrum::Tween {

CTweenNumber::CTweenNumber(std::string id, TargetType targetType, Platform::SceneObject& object, NumberData number)
    : CTweenNumber(std::move(id), targetType, object, std::move(number), LoopData(0)) {}

CTweenNumber::CTweenNumber(std::string id, TargetType targetType, Platform::SceneObject& object, NumberData number,
                           LoopData loop)
    : CTweenBase(std::move(id), targetType, object, loop), m_data(std::move(number)) {
    // A record without timing counts instantly rather than leaving the step nothing to draw from.
    if (!m_data.m_timeData) m_data.m_timeData = std::make_shared<TimeData>(0.0f);
}

void CTweenNumber::Play() {
    if (!CanPlay()) return;
    m_tween.Play(
        TweenLerpData(m_data.m_from, m_data.m_to, TweenData(TweenType::To, m_data.m_easeType, m_data.m_timeData)),
        m_loop);
}

}  // namespace Kestrum::Tween
