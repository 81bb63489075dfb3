/*
 * Copies a move's steps through WithOwnTiming and builds the CTweenMove that the base class stores
 * at Setup and drives.
 */
#include "kestrum/tween/components/TweenMove.h"

namespace Kestrum::Tween {

TweenMove::TweenMove(const TweenMove& other) : TweenComponentBase(other), m_moveData(WithOwnTiming(other.m_moveData)) {}

std::unique_ptr<CTweenMove> TweenMove::Build(Platform::SceneObject& target) const {
    return std::make_unique<CTweenMove>(m_tweenData.m_id, m_type, target, m_moveData, m_loopData);
}

}  // namespace Kestrum::Tween
