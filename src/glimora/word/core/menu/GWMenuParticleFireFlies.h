// A firefly: appears at a random place of the area, drifts slowly towards a random target,
// twinkles between bright and dim while it drifts, and fades out well before it gets there.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "glimora/word/core/menu/GWMenuParticle.h"
#include "kestrum/chrono/Timer.h"
#include "kestrum/tween/core/CTweenFade.h"
#include "kestrum/tween/core/CTweenMove.h"
#include "kestrum/tween/core/ITween.h"
#include "platform/core/Math.h"

namespace Glimora::Word {

class GWMenuParticleFireFlies : public Platform::ComponentOf<GWMenuParticleFireFlies, GWMenuParticle> {
public:
    // Ranges in hundredths of a second: the wait before a show, and the length of the drift.
    static constexpr ParticleRangeCustomization kDefaultShowDelay{0, 500};
    static constexpr ParticleRangeCustomization kDefaultSpeedX{1600, 2000};
    static constexpr ParticleRangeCustomization kDefaultSpeedY{0, 0};
    // The fade-out starts this many seconds before the drift would end, and takes kFadeOutSeconds.
    static constexpr float kFadeOutLeadSeconds = 8.0f;
    static constexpr float kFadeOutSeconds = 0.5f;

    GWMenuParticleFireFlies() = default;
    // A copy starts unset, like its base: it gets its tweens and timers when it is initialised.
    GWMenuParticleFireFlies(const GWMenuParticleFireFlies& other) : ComponentOf(other) {}

    // The base set-up, then the fireflies' show delay and drift ranges (or the controller's).
    void InitParticle(GWMenuParticleController& controller, Platform::ElementRect& area) override;
    // The drift, the twinkle, and the fade-out when its time has come.
    void UpdateMove(float dt) override;
    // Placed afresh and waiting for a show delay drawn from m_showDelay.
    void OnInitTimerShow() override;
    // Fades in bright; the first twinkle follows after 1 or 2 seconds.
    void OnShow() override;
    void OnDone() override;
    // A new start, target, scale, rotation and drift; transparent.
    void ResetParticle() override;

    Platform::Vector2 Target() const { return {m_targetX, m_targetY}; }
    bool IsBright() const { return m_isBright; }
    // Until the fade-out begins; none once it has begun.
    const std::optional<Kestrum::Chrono::Timer>& FadeHideTimer() const { return m_fadehideTimer; }
    // Until the next twinkle; none while a twinkle or the fade-out runs.
    const std::optional<Kestrum::Chrono::Timer>& FadeStateTimer() const { return m_fadeStateTimer; }
    const Kestrum::Tween::CTweenMove* DriftTween() const { return m_tweenMove; }
    const Kestrum::Tween::CTweenFade* FadeTween() const { return m_tweenFade.get(); }

private:
    enum class FadeKind { Twinkle, FadeOut };

    // A whole number from range1 to range2 - 1, with a random sign.
    float GetRandomTarget(int range1, int range2);
    // The drift of this cycle and the time until its fade-out, from one draw of m_speedXRange.
    void InitTween();
    void StartFade(float alpha, float seconds, FadeKind kind);
    void OnFadeComplete();

    Kestrum::Tween::CTweenMove* m_tweenMove = nullptr;  // the drift, held in m_tweens
    std::unique_ptr<Kestrum::Tween::CTweenFade> m_tweenFade;
    FadeKind m_fadeKind = FadeKind::Twinkle;
    float m_targetX = 0.0f;
    float m_targetY = 0.0f;
    std::optional<Kestrum::Chrono::Timer> m_fadehideTimer;
    std::optional<Kestrum::Chrono::Timer> m_fadeStateTimer;
    bool m_isBright = false;
    // Advanced while the firefly plays.
    std::vector<std::unique_ptr<Kestrum::Tween::ITween>> m_tweens;
};

}  // namespace Glimora::Word
