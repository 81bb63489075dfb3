/*
 * Builds tweens that have not started yet, and steps one tween through to its closing action.
 * FadeIn and FadeOut both go through Fade, and the two nudges through Slide, so a change there
 * reaches them as well. Play must come before Update, which returns false until then and again
 * once the end has been reported.
 */
#include "kestrum/tween/core/Tweener.h"

#include <utility>

#include "kestrum/extensions/ElementRectExtensions.h"

namespace Kestrum::Tween {

namespace {
constexpr float kNudgeSeconds = 0.1f;
}

std::unique_ptr<CTweenScale> Tweener::Pulse(Platform::SceneObject& object, float targetScale, float duration) {
    return std::make_unique<CTweenScale>(
        TargetType::ElementRect, object,
        ScaleData(Platform::Vector2(targetScale, targetScale), duration, Easing::OutQuad, 0.0f),
        LoopData(1, Loop::Yoyo));
}

std::unique_ptr<CTweenFade> Tweener::Fade(Platform::SceneObject& object, float alpha, TargetType type, float duration) {
    return std::make_unique<CTweenFade>(object, alpha, duration, type, true);
}

std::unique_ptr<CTweenFade> Tweener::FadeIn(Platform::SceneObject& object, TargetType type, float duration) {
    return Fade(object, 1.0f, type, duration);
}

std::unique_ptr<CTweenFade> Tweener::FadeOut(Platform::SceneObject& object, TargetType type, float duration) {
    return Fade(object, 0.0f, type, duration);
}

std::unique_ptr<CTweenFade> Tweener::FadeInOut(Platform::SceneObject& object, float duration, TargetType type) {
    return std::make_unique<CTweenFade>(object.Name(), type, object,
                                        std::vector<FadeData>{FadeData(1.0f, duration, Easing::OutQuad, 0.0f)},
                                        LoopData(1, Loop::Yoyo), true);
}

std::unique_ptr<CTweenMove> Tweener::Slide(Platform::ElementRect& rect, Platform::Vector2 from, float duration) {
    // Home is read before the element is displaced; read afterwards, the move would end where it
    // starts. With home (50, 20) and from (0, 10) the element jumps to (50, 10) and rises back to
    // (50, 20).
    const Platform::Vector2 home = ElementRectExtensions::Pos(rect);
    ElementRectExtensions::SetPos(rect, home - from);
    return std::make_unique<CTweenMove>(*rect.Owner(), home, duration, Easing::OutQuad, TargetType::ElementRect);
}

std::unique_ptr<CTweenMove> Tweener::SlideFromBottom(Platform::ElementRect& rect, float /*duration*/) {
    return Slide(rect, Platform::Vector2(0.0f, 10.0f), kNudgeSeconds);
}

std::unique_ptr<CTweenMove> Tweener::SlideFromRight(Platform::ElementRect& rect, float /*duration*/) {
    // Slide subtracts this offset, so the negative x puts the start 10 units to the right of home.
    return Slide(rect, Platform::Vector2(-10.0f, 0.0f), kNudgeSeconds);
}

void Tweener::Play(std::function<void()> callback) {
    m_tween->FastForward();
    m_tween->Play();
    // A callback still waiting from an earlier Play is replaced here without being run.
    m_callback = std::move(callback);
    m_playing = true;
}

bool Tweener::Update(float dt) {
    if (!m_playing) return false;
    if (m_tween->UpdateTween(dt)) return true;
    // Cleared before the callback, so code inside it already sees IsPlaying() as false.
    m_playing = false;
    if (m_callback) m_callback();
    return true;
}

}  // namespace Kestrum::Tween
