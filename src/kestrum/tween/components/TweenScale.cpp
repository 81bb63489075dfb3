/*
 * Copies a scale change's steps through WithOwnTiming and builds the CTweenScale that the base
 * class stores at Setup and drives.
 */
#include "kestrum/tween/components/TweenScale.h"

namespace Kestrum::Tween {

TweenScale::TweenScale(const TweenScale& other)
    : TweenComponentBase(other), m_scaleData(WithOwnTiming(other.m_scaleData)) {}

std::unique_ptr<CTweenScale> TweenScale::Build(Platform::SceneObject& target) const {
    return std::make_unique<CTweenScale>(m_tweenData.m_id, m_type, target, m_scaleData, m_loopData);
}

}  // namespace Kestrum::Tween
