/*
 * Copies a colour tween's steps through WithOwnTiming and builds the CTweenColor that the base
 * class creates at Setup and drives.
 */
#include "kestrum/tween/components/TweenColor.h"

namespace Kestrum::Tween {

TweenColor::TweenColor(const TweenColor& other)
    : TweenComponentBase(other), m_colorData(WithOwnTiming(other.m_colorData)) {}

std::unique_ptr<CTweenColor> TweenColor::Build(Platform::SceneObject& target) const {
    return std::make_unique<CTweenColor>(m_tweenData.m_id, m_type, target, m_colorData, m_loopData);
}

}  // namespace Kestrum::Tween
