/*
 * Takes a menu particle through waiting, fading in, playing and fading out. The timer and three
 * flags hold its state: a timer that runs out starts the show if the particle is idle and the hide
 * if it is playing. After the fade-out a looping controller has the particle reset for another
 * round; otherwise it is switched off and counted, and the last one to finish ends the
 * controller's run. InitParticle comes first, as it sets the controller and the image.
 */
#include "glimora/word/core/menu/GWMenuParticle.h"

#include "glimora/word/core/menu/GWMenuParticleController.h"
#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

void GWMenuParticle::InitParticle(GWMenuParticleController& controller, Platform::ElementRect& area) {
    m_controller = &controller;
    m_area = &area;
    m_rectTransform = &Owner().Rect();
    m_image = Owner().GetComponent<Platform::Image>();
    m_rand = Kestrum::MathExtensions::GetRandom();
    m_timer.reset();
    m_speedX = 0.0f;
    m_speedY = 0.0f;
    m_speedR = 0.0f;
    m_isPlaying = false;
    m_isShowing = false;
    m_isHiding = false;
    // The particle starts inactive and stays so until OnShow.
    Owner().SetActive(false);
    ResetParticle();
}

void GWMenuParticle::UpdateParticle(float dt) {
    // Each step reads the flags as the step before left them.
    if (m_timer) UpdateTimer(dt);
    // A timer that runs out in this call starts its fade at once, with the same dt.
    if (m_isShowing) UpdateShow(dt);
    if (m_isHiding) UpdateHide(dt);
    if (m_isPlaying) UpdateMove(dt);
}

void GWMenuParticle::UpdateMove(float /*dt*/) {}

void GWMenuParticle::UpdateShow(float dt) {
    // m_alphaInc is alpha per second: at 2, a full fade takes half a second. The last step may
    // overshoot, so the value is then set to exactly 1.
    SetAlpha(Alpha() + m_alphaInc * dt);
    if (Alpha() < 1.0f) return;
    SetAlpha(1.0f);
    m_isShowing = false;
}

void GWMenuParticle::UpdateHide(float dt) {
    SetAlpha(Alpha() - m_alphaInc * dt);
    if (Alpha() > 0.0f) return;
    SetAlpha(0.0f);
    m_isHiding = false;
    m_isPlaying = false;
    if (m_controller && m_controller->m_isLoop) OnInitTimerShow();
    else OnDone();
}

void GWMenuParticle::UpdateTimer(float dt) {
    if (m_timer->UpdateTimer(dt)) return;
    // Cleared before OnHide or OnShow is called, so that a timer set from there would not be
    // thrown away.
    m_timer.reset();
    if (m_isPlaying) OnHide();
    else OnShow();
}

void GWMenuParticle::OnHide() {
    m_isHiding = true;
    // A particle that hides before its fade-in has ended stops fading in, or the two would cancel
    // out and the particle would never reach 0.
    m_isShowing = false;
}

void GWMenuParticle::OnInitTimerShow() {
    ResetParticle();
    SetAlpha(0.0f);
}

void GWMenuParticle::OnShow() {
    Owner().SetActive(true);
    m_isPlaying = true;
    m_isShowing = true;
}

void GWMenuParticle::OnDone() {
    Owner().SetActive(false);
    m_isPlaying = false;
    if (m_controller == nullptr) return;
    GWMenuParticleController& controller = *m_controller;
    ++controller.m_totalDone;
    // With three particles the first two calls return here and the third goes on. The count is
    // back at 0 before ParticlesDone runs, so a new round started from it counts from the
    // beginning.
    if (controller.m_totalDone < static_cast<int>(controller.m_particles.size())) return;
    controller.m_isAnimated = false;
    controller.m_totalDone = 0;
    controller.ParticlesDone();
}

void GWMenuParticle::ResetParticle() {}

void GWMenuParticle::SetShowDelay(ParticleRangeCustomization defaultRange) {
    m_showDelay = defaultRange;
    // A range set on the controller wins over the particle's default.
    if (m_controller && !m_controller->m_showDelay.IsUnset()) m_showDelay = m_controller->m_showDelay;
}

void GWMenuParticle::SetSpeed(ParticleRangeCustomization defaultRangeSpeedX,
                              ParticleRangeCustomization defaultRangeSpeedY) {
    m_speedXRange = defaultRangeSpeedX;
    m_speedYRange = defaultRangeSpeedY;
    // The two axes are overridden separately: a controller that sets only the X range leaves the
    // default for Y.
    if (m_controller == nullptr) return;
    if (!m_controller->m_speedXRange.IsUnset()) m_speedXRange = m_controller->m_speedXRange;
    if (!m_controller->m_speedYRange.IsUnset()) m_speedYRange = m_controller->m_speedYRange;
}

}  // namespace Glimora::Word
