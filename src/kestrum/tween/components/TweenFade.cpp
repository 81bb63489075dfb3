/*
 * Copies a fade's steps through WithOwnTiming, along with its flip flag, and builds the CTweenFade
 * that the base class stores at Setup and drives.
 */
#include "kestrum/tween/components/TweenFade.h"

namespace Kestrum::Tween {

TweenFade::TweenFade(const TweenFade& other)
    : TweenComponentBase(other),
      m_fadeData(WithOwnTiming(other.m_fadeData)),
      m_shouldFlipOnStart(other.m_shouldFlipOnStart) {}

std::unique_ptr<CTweenFade> TweenFade::Build(Platform::SceneObject& target) const {
    return std::make_unique<CTweenFade>(m_tweenData.m_id, m_type, target, m_fadeData, m_loopData, m_shouldFlipOnStart);
}

}  // namespace Kestrum::Tween
