// A fade of an element's alpha through a list of steps, optionally starting from the opposite
// extreme.
#pragma once

#include <string>
#include <vector>

#include "kestrum/tween/core/CTweenBase.h"
#include "kestrum/tween/core/TweenSteps.h"

namespace Kestrum::Tween {

// Drives Image, ElementGroup and Text targets. Without an id the object's name identifies the
// tween; without loops it plays once.
class CTweenFade : public CTweenBase<TweenFadeData> {
public:
    // Linear, no delay.
    CTweenFade(Platform::SceneObject& object, float alpha, float duration, TargetType targetType,
               bool shouldFlipOnStart);
    CTweenFade(Platform::SceneObject& object, float alpha, float duration, float delay, Easing ease,
               TargetType targetType);
    CTweenFade(TargetType targetType, Platform::SceneObject& object, FadeData fade);
    CTweenFade(std::string id, TargetType targetType, Platform::SceneObject& object, std::vector<FadeData> fades,
               bool shouldFlipOnStart);
    CTweenFade(TargetType targetType, Platform::SceneObject& object, std::vector<FadeData> fades,
               bool shouldFlipOnStart);
    CTweenFade(std::string id, TargetType targetType, Platform::SceneObject& object, std::vector<FadeData> fades,
               LoopData loop, bool shouldFlipOnStart);

    // Replaces the steps, the loops and the flip; they take effect at the next Play.
    void Init(std::vector<FadeData> fades, LoopData loop, bool flipOnStart);
    // With the flip, a fade towards opaque first jumps to transparent, and any other to opaque.
    void Play() override;

    const std::vector<FadeData>& Steps() const { return m_data; }
    bool ShouldFlipOnStart() const { return m_shouldFlipOnStart; }

private:
    std::vector<FadeData> m_data;
    bool m_shouldFlipOnStart = false;
};

}  // namespace Kestrum::Tween
