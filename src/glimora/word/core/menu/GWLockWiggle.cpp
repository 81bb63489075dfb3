/*
 * Plays a short rotation tween on a padlock. Play builds a new tween each time and Update drives
 * it, dropping it at its end, which is what turns IsPlaying false.
 */
#include "glimora/word/core/menu/GWLockWiggle.h"

#include <iterator>
#include <vector>

#include "kestrum/tween/core/CTweenRotation.h"

namespace Glimora::Word {

namespace TW = Kestrum::Tween;

void GWLockWiggle::Play(Platform::SceneObject& padlock) {
    padlock.Rect().localRotation = 0.0f;
    // Each turn smaller than the one before, the last back to upright.
    const float angles[] = {14.0f, -12.0f, 8.0f, -4.0f, 0.0f};
    // Five angles share the 0.36 seconds, so each turn takes 0.072.
    const float step = kSeconds / static_cast<float>(std::size(angles));
    std::vector<TW::RotationData> turns;
    for (const float angle : angles) turns.emplace_back(angle, step, TW::Easing::InOutQuad, 0.0f);
    m_tween = std::make_unique<TW::CTweenRotation>("wiggle", TW::TargetType::ElementRect, padlock, std::move(turns));
    m_tween->Play();
}

void GWLockWiggle::Update(float dt) {
    if (m_tween && !m_tween->UpdateTween(dt)) m_tween.reset();
}

}  // namespace Glimora::Word
