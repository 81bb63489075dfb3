#include "platform/core/FrameClock.h"

#include <algorithm>
#include <thread>

namespace Platform {

RealTimeClock::RealTimeClock(double targetFps, float maxStep)
    : m_frameLength(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / std::clamp(targetFps, 1.0, 1000.0)))),
      m_maxStep(maxStep),
      m_last(Clock::now()),
      m_nextDue(m_last + m_frameLength) {}

float RealTimeClock::NextFrame() {
    std::this_thread::sleep_until(m_nextDue);
    const Clock::time_point now = Clock::now();
    const float elapsed = std::chrono::duration<float>(now - m_last).count();
    m_last = now;
    // Keep the rhythm, but do not try to catch up after a stall.
    m_nextDue = std::max(m_nextDue + m_frameLength, now);
    return std::min(elapsed, m_maxStep);
}

}  // namespace Platform
