// Ready-made tweens (a pulse, fades, slides) and a player that runs one tween and then an action.
#pragma once

#include <functional>
#include <memory>

#include "kestrum/tween/core/CTweenFade.h"
#include "kestrum/tween/core/CTweenMove.h"
#include "kestrum/tween/core/CTweenScale.h"
#include "kestrum/tween/core/ITween.h"
#include "platform/scene/ElementRect.h"

namespace Kestrum::Tween {

class Tweener {
public:
    // Each builder returns a tween that has not started; the object's name identifies it.

    // Grows to targetScale and comes back.
    static std::unique_ptr<CTweenScale> Pulse(Platform::SceneObject& object, float targetScale, float duration);
    // Starts from the opposite extreme of alpha.
    static std::unique_ptr<CTweenFade> Fade(Platform::SceneObject& object, float alpha, TargetType type,
                                            float duration);
    static std::unique_ptr<CTweenFade> FadeIn(Platform::SceneObject& object, TargetType type, float duration);
    static std::unique_ptr<CTweenFade> FadeOut(Platform::SceneObject& object, TargetType type, float duration);
    // From transparent up to opaque and back.
    static std::unique_ptr<CTweenFade> FadeInOut(Platform::SceneObject& object, float duration, TargetType type);
    // Moves the element at once by -from and returns the move back to where it was. The rectangle
    // must belong to a scene object.
    static std::unique_ptr<CTweenMove> Slide(Platform::ElementRect& rect, Platform::Vector2 from, float duration);
    // These two are quick nudges that always last 0.1 s, whatever duration is passed.
    static std::unique_ptr<CTweenMove> SlideFromBottom(Platform::ElementRect& rect, float duration);
    static std::unique_ptr<CTweenMove> SlideFromRight(Platform::ElementRect& rect, float duration);

    // Plays a tween that someone else keeps alive for as long as this player.
    explicit Tweener(ITween& tween) : m_tween(&tween) {}
    // Plays a tween it keeps, typically one from the builders above.
    explicit Tweener(std::unique_ptr<ITween> tween) : m_ownedTween(std::move(tween)), m_tween(m_ownedTween.get()) {}

    // Finishes a pass still running (so a restart grows from where that pass would end), then
    // plays again; callback runs once the tween ends.
    void Play(std::function<void()> callback);
    // True while playing, including the update in which the tween ends; false from then on.
    bool Update(float dt);

    bool IsPlaying() const { return m_playing; }
    ITween& Tween() const { return *m_tween; }

private:
    std::unique_ptr<ITween> m_ownedTween;
    ITween* m_tween;
    std::function<void()> m_callback;
    bool m_playing = false;
};

}  // namespace Kestrum::Tween
