/*
 * Runs a firefly's cycle on one drift tween, one fade slot and two timers. ResetParticle places it
 * and starts a new drift, whose length also fixes when the fade-out begins; UpdateMove then
 * advances the drift, the fade and the timers in that order. Twinkles and the fade-out share
 * m_tweenFade, and m_fadeKind tells OnFadeComplete whether to time another twinkle or to hide.
 */
#include "glimora/word/core/menu/GWMenuParticleFireFlies.h"

#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

namespace TW = Kestrum::Tween;

void GWMenuParticleFireFlies::InitParticle(GWMenuParticleController& controller, Platform::ElementRect& area) {
    GWMenuParticle::InitParticle(controller, area);
    SetShowDelay(kDefaultShowDelay);
    SetSpeed(kDefaultSpeedX, kDefaultSpeedY);
}

// The second draw gives 1 or 2, so both signs are equally likely. For an area 600 wide, range2 is
// 300 and the result lies between -299 and 299.
float GWMenuParticleFireFlies::GetRandomTarget(int range1, int range2) {
    const int value = Rand().Next(range1, range2);
    return static_cast<float>(Rand().Next(1, 3) == 1 ? -value : value);
}

void GWMenuParticleFireFlies::ResetParticle() {
    // A particle placed afresh starts clean, whatever it was doing.
    m_tweenFade.reset();
    m_fadeStateTimer.reset();

    const Platform::Vector2 size = m_area->Size();
    const int halfWidth = static_cast<int>(size.x / 2.0f);
    const int halfHeight = static_cast<int>(size.y / 2.0f);
    const float startX = GetRandomTarget(0, halfWidth);
    const float startY = GetRandomTarget(0, halfHeight);
    m_targetX = GetRandomTarget(0, halfWidth);
    m_targetY = GetRandomTarget(0, halfHeight);
    m_rectTransform->anchoredPosition = {startX, startY};

    const float scale = static_cast<float>(Rand().Next(20, 100)) / 100.0f;
    m_rectTransform->localScale = {scale, scale, m_rectTransform->localScale.z};
    m_rectTransform->localRotation = static_cast<float>(Rand().Next(0, 360));
    m_alphaInc = static_cast<float>(Rand().Next(1, 2));
    SetAlpha(0.0f);
    InitTween();
}

// m_speedXRange is used as a duration here, not as a speed: a draw of 1600 gives a drift of 16
// seconds and a fade-out that begins after 8. An override from the controller has to stay above
// 800 for the lead to fit.
void GWMenuParticleFireFlies::InitTween() {
    const int speed = Rand().Next(m_speedXRange.min, m_speedXRange.max);
    const float driftSeconds = static_cast<float>(speed) / 100.0f;
    m_fadehideTimer.emplace(driftSeconds - kFadeOutLeadSeconds);
    m_tweens.clear();
    auto drift = std::make_unique<TW::CTweenMove>(Owner(), Platform::Vector2{m_targetX, m_targetY}, driftSeconds,
                                                  TW::Easing::Linear, TW::TargetType::ElementRect);
    m_tweenMove = drift.get();
    m_tweens.push_back(std::move(drift));
    m_tweenMove->Start();
}

void GWMenuParticleFireFlies::OnInitTimerShow() {
    GWMenuParticle::OnInitTimerShow();
    m_timer.emplace(static_cast<float>(Rand().Next(m_showDelay.min, m_showDelay.max)) / 100.0f);
}

void GWMenuParticleFireFlies::OnShow() {
    GWMenuParticle::OnShow();
    m_isBright = true;
    m_fadeStateTimer.emplace(static_cast<float>(Rand().Next(1, 3)));
}

void GWMenuParticleFireFlies::UpdateMove(float dt) {
    for (const auto& tween : m_tweens) tween->UpdateTween(dt);
    if (m_tweenFade && !m_tweenFade->UpdateTween(dt)) OnFadeComplete();

    if (m_fadeStateTimer && !m_fadeStateTimer->UpdateTimer(dt)) {
        m_fadeStateTimer.reset();
        const bool wasBright = m_isBright;
        m_isBright = !m_isBright;
        // A bright firefly dims to 0 or 0.1, a dim one rises to between 0.5 and 0.7, over 1 to 2
        // seconds.
        const float alpha = wasBright ? static_cast<float>(Rand().Next(0, 2)) * 0.1f
                                      : static_cast<float>(Rand().Next(5, 8)) * 0.1f;
        const float seconds = static_cast<float>(Rand().Next(10, 21)) * 0.1f;
        StartFade(alpha, seconds, FadeKind::Twinkle);
    }

    // The twinkle and its timer are dropped before the fade-out starts. A twinkle begun later
    // would take over m_tweenFade and m_fadeKind, and OnFadeComplete would then not reach OnHide.
    if (m_fadehideTimer && !m_fadehideTimer->UpdateTimer(dt)) {
        m_fadehideTimer.reset();
        if (m_tweenFade) m_tweenFade->Stop();
        m_tweenFade.reset();
        m_fadeStateTimer.reset();
        StartFade(0.0f, kFadeOutSeconds, FadeKind::FadeOut);
    }
}

void GWMenuParticleFireFlies::StartFade(float alpha, float seconds, FadeKind kind) {
    m_tweenFade = std::make_unique<TW::CTweenFade>(Owner(), alpha, seconds, TW::TargetType::Image, false);
    m_fadeKind = kind;
    m_tweenFade->Start();
}

// Runs after the fade's last update has returned, never from inside it: the fade is released here.
void GWMenuParticleFireFlies::OnFadeComplete() {
    m_tweenFade.reset();
    if (m_fadeKind == FadeKind::Twinkle) m_fadeStateTimer.emplace(static_cast<float>(Rand().Next(2, 4)));
    else OnHide();
}

// m_tweenMove only points into m_tweens, so it is cleared along with the list that owns the drift.
void GWMenuParticleFireFlies::OnDone() {
    for (const auto& tween : m_tweens) tween->Stop();
    m_tweens.clear();
    m_tweenMove = nullptr;
    GWMenuParticle::OnDone();
}

}  // namespace Glimora::Word
