// One particle of the menu particle controller: the state machine it cycles through (waiting,
// showing, playing, hiding, done), driven by flags and timers. Kinds of particle decide where it
// appears and how it moves.
#pragma once

#include <optional>

#include "glimora/word/core/menu/ParticleRangeCustomization.h"
#include "kestrum/chrono/Timer.h"
#include "kestrum/extensions/MathExtensions.h"
#include "platform/scene/Component.h"
#include "platform/scene/ElementRect.h"
#include "platform/ui/Image.h"

namespace Glimora::Word {

class GWMenuParticleController;

class GWMenuParticle : public Platform::Component {
public:
    GWMenuParticle() = default;
    // A copy starts unset: InitParticle gives it its controller, area and state.
    GWMenuParticle(const GWMenuParticle& other) : Component(other) {}

    // Takes the controller and area, finds its own rectangle and image, leaves every state and
    // hides itself, then places itself.
    virtual void InitParticle(GWMenuParticleController& controller, Platform::ElementRect& area);
    // One frame: the state timer, then the fade in, the fade out and the movement as the flags say.
    virtual void UpdateParticle(float dt);
    virtual void UpdateMove(float dt);
    // The alpha rises by m_alphaInc per second; at 1 showing ends.
    virtual void UpdateShow(float dt);
    // The alpha falls by m_alphaInc per second; at 0 the cycle is over: wait again or finish.
    virtual void UpdateHide(float dt);
    // When the state timer runs out, a playing particle hides and a waiting one shows.
    virtual void UpdateTimer(float dt);
    virtual void OnHide();
    // Placed afresh and transparent, waiting.
    virtual void OnInitTimerShow();
    virtual void OnShow();
    // Hidden for good; the last particle to finish tells the controller.
    virtual void OnDone();
    virtual void ResetParticle();

    // The default unless the controller's override is set.
    void SetShowDelay(ParticleRangeCustomization defaultRange);
    void SetSpeed(ParticleRangeCustomization defaultRangeSpeedX, ParticleRangeCustomization defaultRangeSpeedY);

    bool IsPlaying() const { return m_isPlaying; }
    bool IsShowing() const { return m_isShowing; }
    bool IsHiding() const { return m_isHiding; }
    // The state timer: while it runs and the particle does not play, the particle waits.
    const std::optional<Kestrum::Chrono::Timer>& StateTimer() const { return m_timer; }
    float Alpha() const { return m_image ? m_image->color.a : 0.0f; }
    float AlphaInc() const { return m_alphaInc; }
    const ParticleRangeCustomization& ShowDelay() const { return m_showDelay; }
    const ParticleRangeCustomization& SpeedXRange() const { return m_speedXRange; }
    const ParticleRangeCustomization& SpeedYRange() const { return m_speedYRange; }

protected:
    void SetAlpha(float alpha) {
        if (m_image) m_image->color.a = alpha;
    }
    Kestrum::Random& Rand() { return *m_rand; }

    Platform::ElementRect* m_area = nullptr;
    Platform::ElementRect* m_rectTransform = nullptr;
    Platform::Image* m_image = nullptr;
    std::optional<Kestrum::Random> m_rand;
    std::optional<Kestrum::Chrono::Timer> m_timer;
    GWMenuParticleController* m_controller = nullptr;
    bool m_isPlaying = false;
    bool m_isShowing = false;
    bool m_isHiding = false;
    // For kinds that move by speed; the fireflies drift by tween instead.
    float m_speedX = 0.0f;
    float m_speedY = 0.0f;
    float m_speedR = 0.0f;
    float m_alphaInc = 1.0f;  // per second, while showing or hiding
    ParticleRangeCustomization m_showDelay;
    ParticleRangeCustomization m_speedXRange;
    ParticleRangeCustomization m_speedYRange;
};

}  // namespace Glimora::Word
