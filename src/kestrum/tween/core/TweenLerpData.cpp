/*
 * Runs a single step through three states: a delay timer, then an interpolation timer, then
 * neither, which means over. Replay arms the delay, Lerping moves the step on and refreshes
 * m_values, and Done drops both timers and lands on the end values. Constructors and Init finish
 * with Replay, so a step can run as soon as it has its data.
 */
#include "kestrum/tween/core/TweenLerpData.h"

#include <algorithm>
#include <utility>

#include "kestrum/tween/core/CEasings.h"

namespace Kestrum::Tween {

TweenLerpData::TweenLerpData(TweenValues start, TweenValues end, TweenData tweenData)
    : m_start(std::move(start)), m_end(std::move(end)), m_tweenData(std::move(tweenData)) {
    Replay();
}

TweenLerpData::TweenLerpData(TweenValues start, TweenValues end, float duration, float delay)
    : TweenLerpData(std::move(start), std::move(end), TweenData(std::make_shared<TimeData>(duration, delay))) {}

TweenLerpData::TweenLerpData(Platform::Vector2 start, Platform::Vector2 end, float duration, float delay)
    : TweenLerpData(TweenValues{start.x, start.y}, TweenValues{end.x, end.y}, duration, delay) {}

TweenLerpData::TweenLerpData(float start, float end, TweenData tweenData)
    : TweenLerpData(TweenValues{start}, TweenValues{end}, std::move(tweenData)) {}

TweenLerpData::TweenLerpData(float start, float end, std::shared_ptr<TimeData> timeData)
    : TweenLerpData(TweenValues{start}, TweenValues{end}, TweenData(std::move(timeData))) {}

TweenLerpData::TweenLerpData(float start, float end, float duration, float delay)
    : TweenLerpData(TweenValues{start}, TweenValues{end}, duration, delay) {}

void TweenLerpData::Init(TweenValues start, TweenValues end, TweenData tweenData) {
    m_start = std::move(start);
    m_end = std::move(end);
    m_tweenData = std::move(tweenData);
    Replay();
}

void TweenLerpData::Replay() {
    m_values = m_start;
    // Drawn again at each replay, so a ranged delay can differ between passes; the duration is
    // drawn later, when the delay ends. m_timeData must not be null here.
    const float delay = m_tweenData.m_timeData->m_delay.GetRand();
    m_lerpTimer.reset();
    m_delayTimer.emplace(delay);
}

bool TweenLerpData::Lerping(float dt) {
    if (m_delayTimer) {
        if (m_delayTimer->UpdateTimer(dt)) return true;
        // The frame that ends the delay only starts the interpolation; its overshoot is not
        // carried over.
        m_lerpTimer.emplace(m_tweenData.m_timeData->m_duration.GetRand());
        m_delayTimer.reset();
        // Returns with m_values untouched, so even a zero delay takes at least one call before any
        // movement.
        return true;
    }
    if (!m_lerpTimer) return false;
    m_lerpTimer->UpdateTimer(dt);
    const float p = m_lerpTimer->GetPercentage();
    // A zero duration gives 0/0 or x/0: both count as over, as does any progress beyond the end.
    if (!(p <= 1.0f)) {
        // NaN fails the comparison, so the negated test catches it where p > 1 would not. Progress
        // of exactly 1 still counts as running.
        m_lerpTimer.reset();
        return false;
    }
    Lerp(p);
    return true;
}

void TweenLerpData::Lerp(float percentage) {
    // Clamped, so the overshoot of the Back curves never shows.
    const float e = std::clamp(CEasings::GetEasing(percentage, m_tweenData.m_easeType), 0.0f, 1.0f);
    // Stops at the shortest of the three arrays. From 10 to 20 with e at 0.25 the value is 10 +
    // 0.25 * 10 = 12.5.
    for (std::size_t i = 0; i < m_values.size() && i < m_start.size() && i < m_end.size(); ++i)
        m_values[i] = m_start[i] + e * (m_end[i] - m_start[i]);
}

void TweenLerpData::Swap() { std::swap(m_start, m_end); }

void TweenLerpData::Done() {
    m_delayTimer.reset();
    m_lerpTimer.reset();
    m_values = m_end;
}

}  // namespace Kestrum::Tween
