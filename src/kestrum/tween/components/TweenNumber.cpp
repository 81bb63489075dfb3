/*
 * Copies a count's single NumberData through WithOwnTiming and builds the CTweenNumber that the
 * base class stores at Setup and drives.
 */
#include "kestrum/tween/components/TweenNumber.h"

namespace Kestrum::Tween {

TweenNumber::TweenNumber(const TweenNumber& other)
    : TweenComponentBase(other), m_numData(WithOwnTiming(other.m_numData)) {}

std::unique_ptr<CTweenNumber> TweenNumber::Build(Platform::SceneObject& target) const {
    return std::make_unique<CTweenNumber>(m_tweenData.m_id, m_type, target, m_numData, m_loopData);
}

}  // namespace Kestrum::Tween
