/*
 * Moves a point along a straight line while a timer runs; holding a timer is what marks a run as
 * unfinished.
 */
#include "kestrum/generics/CLerp.h"

#include "kestrum/extensions/MathExtensions.h"

namespace Kestrum::Generic {

CLerp::CLerp(Platform::Vector2 start, Platform::Vector2 end, float duration)
    : m_start(start), m_end(end), m_duration(duration) {
    Replay();
}

void CLerp::Replay() { m_timer.emplace(m_duration); }

bool CLerp::IsLerping(float dt, Platform::Vector2& cur) {
    cur = {0.0f, 0.0f};
    if (!m_timer) return false;
    if (!m_timer->UpdateTimer(dt)) {
        cur = m_end;
        m_timer.reset();
        return true;
    }
    // Halfway through, (0, 0) to (10, 4) gives t 0.5 and the point (5, 2).
    const float t = MathExtensions::Clamp(m_timer->GetPercentage(), 0.0f, 1.0f);
    cur = m_start + (m_end - m_start) * t;
    return true;
}

}  // namespace Kestrum::Generic
