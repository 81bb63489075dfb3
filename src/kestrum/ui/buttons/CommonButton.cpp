/*
 * Joins a tap to an animation and an action: the tap handler calls OnTap, which restarts the
 * player, and Update then carries the animation on frame by frame.
 */
#include "kestrum/ui/buttons/CommonButton.h"

#include <utility>

namespace Kestrum::UI {

namespace {

std::unique_ptr<Tween::ITween> TweenOrPulse(Platform::SceneObject& object, std::unique_ptr<Tween::ITween> tween) {
    if (tween) return tween;
    return Tween::Tweener::Pulse(object, CommonButton::kPulseScale, CommonButton::kPulseSeconds);
}

}  // namespace

CommonButton::CommonButton(Platform::SceneObject& object, std::function<void()> onTap,
                           std::unique_ptr<Tween::ITween> tween)
    : m_tw(TweenOrPulse(object, std::move(tween))),
      m_onTap(std::move(onTap)),
      m_tapHandler(object, [this] { OnTap(); }) {}

void CommonButton::OnTap() {
    // No callback is needed, since the action does not wait for the end.
    m_tw.Play(nullptr);
    if (m_onTap) m_onTap();
}

}  // namespace Kestrum::UI
