/*
 * Adds up frame time, scaled by the record's multiplier, and compares it with a limit.
 */
#include "kestrum/chrono/Timer.h"

#include "kestrum/extensions/MathExtensions.h"

namespace Kestrum::Chrono {

Timer::Timer(float max) : m_data(max) {}

Timer::Timer(int max) : m_data(static_cast<float>(max)) {}

Timer::Timer(double max) : m_data(static_cast<float>(max)) {}

Timer::Timer(const TimerData& timerData) : m_data(timerData) {}

bool Timer::UpdateTimer(float dT) {
    m_data.Cur += m_data.Multiplier * dT;
    // Equality still counts as running: with Max 0.5 and steps of 0.25, the third update is the
    // first to report false.
    return m_data.Cur <= m_data.Max;
}

float Timer::GetPercentage() const { return m_data.Cur / m_data.Max; }

void Timer::Reset() { m_data.Cur = 0.0f; }

// With Cur 1.5 and Max 2, giving back 1 leaves 0.5 and giving back 3 leaves 0.
void Timer::AddTime(float time) { m_data.Cur = MathExtensions::Clamp(m_data.Cur - time, 0.0f, m_data.Max); }

float Timer::GetCurrentTime() const { return m_data.Cur; }

float Timer::GetDeltaTime() const { return m_data.Max - m_data.Cur; }

}  // namespace Kestrum::Chrono
