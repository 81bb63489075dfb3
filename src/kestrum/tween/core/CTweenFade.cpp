/*
 * Plays an alpha fade, optionally after a jump to the opposite extreme. The constructors lead to
 * one that stores steps, loops and flip, and Init can replace all three later. Play applies the
 * flip, reads the alpha back and chains the steps from it, so the order of those calls matters.
 */
#include "kestrum/tween/core/CTweenFade.h"

namespace Kestrum::Tween {

CTweenFade::CTweenFade(Platform::SceneObject& object, float alpha, float duration, TargetType targetType,
                       bool shouldFlipOnStart)
    : CTweenFade(targetType, object, {FadeData(alpha, duration, Easing::Linear, 0.0f)}, shouldFlipOnStart) {}

CTweenFade::CTweenFade(Platform::SceneObject& object, float alpha, float duration, float delay, Easing ease,
                       TargetType targetType)
    : CTweenFade(targetType, object, {FadeData(alpha, duration, ease, delay)}, false) {}

CTweenFade::CTweenFade(TargetType targetType, Platform::SceneObject& object, FadeData fade)
    : CTweenFade(targetType, object, {std::move(fade)}, false) {}

CTweenFade::CTweenFade(std::string id, TargetType targetType, Platform::SceneObject& object,
                       std::vector<FadeData> fades, bool shouldFlipOnStart)
    : CTweenFade(std::move(id), targetType, object, std::move(fades), LoopData(0), shouldFlipOnStart) {}

CTweenFade::CTweenFade(TargetType targetType, Platform::SceneObject& object, std::vector<FadeData> fades,
                       bool shouldFlipOnStart)
    : CTweenFade(object.Name(), targetType, object, std::move(fades), shouldFlipOnStart) {}

CTweenFade::CTweenFade(std::string id, TargetType targetType, Platform::SceneObject& object,
                       std::vector<FadeData> fades, LoopData loop, bool shouldFlipOnStart)
    : CTweenBase(std::move(id), targetType, object, loop),
      m_data(std::move(fades)),
      m_shouldFlipOnStart(shouldFlipOnStart) {
    RejectIfEmpty(m_data.empty());
}

// A run under way keeps the steps and loops it was started with. The emptiness check is repeated
// so that a tween built without steps becomes playable once it is given some, and the reverse.
void CTweenFade::Init(std::vector<FadeData> fades, LoopData loop, bool flipOnStart) {
    m_data = std::move(fades);
    m_loop = loop;
    m_shouldFlipOnStart = flipOnStart;
    RejectIfEmpty(m_data.empty());
}

void CTweenFade::Play() {
    // This guard also makes the call to back() below valid. After an Init with an empty list it
    // returns before touching the engine, so an earlier run carries on.
    if (!CanPlay()) return;
    // The last step alone decides: alphas 0.5 then 1 start from 0, while 1 then 0.5 start from 1.
    if (m_shouldFlipOnStart) m_tween.SetValues({m_data.back().m_alpha >= 1.0f ? 0.0f : 1.0f});
    std::vector<float> cur = m_tween.Values();
    // An element added after the tween was made is never read: start from opaque.
    cur.resize(1, 1.0f);
    m_tween.Play(ChainSteps(std::move(cur), m_data, [](const FadeData& f) { return std::vector<float>{f.m_alpha}; }),
                 m_loop);
}

}  // namespace Kestrum::Tween
