// Where a frame's elapsed seconds come from: a fixed step (headless, deterministic) or the wall
// clock paced to a target rate.
#pragma once

#include <chrono>

namespace Platform {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Waits as the clock requires and returns the seconds since the previous frame.
    virtual float NextFrame() = 0;
};

class FixedStepClock final : public FrameClock {
public:
    explicit FixedStepClock(float step) : m_step(step) {}
    float NextFrame() override { return m_step; }

private:
    float m_step;
};

class RealTimeClock final : public FrameClock {
public:
    // A long stall (a debugger, a suspended laptop) counts as at most maxStep seconds.
    RealTimeClock(double targetFps, float maxStep);
    float NextFrame() override;

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration m_frameLength;
    float m_maxStep;
    Clock::time_point m_last;
    Clock::time_point m_nextDue;
};

}  // namespace Platform
