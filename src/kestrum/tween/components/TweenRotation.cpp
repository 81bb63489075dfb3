/*
 * Copies a rotation's steps through WithOwnTiming and builds the CTweenRotation that the base
 * class stores at Setup and forwards its calls to.
 */
#include "kestrum/tween/components/TweenRotation.h"

namespace Kestrum::Tween {

TweenRotation::TweenRotation(const TweenRotation& other)
    : TweenComponentBase(other), m_rotationData(WithOwnTiming(other.m_rotationData)) {}

std::unique_ptr<CTweenRotation> TweenRotation::Build(Platform::SceneObject& target) const {
    return std::make_unique<CTweenRotation>(m_tweenData.m_id, m_type, target, m_rotationData, m_loopData);
}

}  // namespace Kestrum::Tween
