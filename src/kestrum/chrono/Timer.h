// A timer driven by the frame's elapsed seconds; it never reads a clock.
#pragma once

#include "kestrum/chrono/TimerData.h"

namespace Kestrum::Chrono {

// Runs while Cur <= Max. Nothing stops or clamps it at expiry: later updates keep adding and keep
// reporting false, so the owner either drops the timer or calls Reset.
class Timer {
public:
    explicit Timer(float max);
    explicit Timer(int max);
    // Lets Timer(0.1) pick a constructor instead of being ambiguous between float and int.
    explicit Timer(double max);
    // Takes its own copy: later changes to either record do not reach the other.
    explicit Timer(const TimerData& timerData);

    // Advances by Multiplier * dT; false once Cur has passed Max (a NaN anywhere counts as passed).
    bool UpdateTimer(float dT);
    // Cur / Max, unclamped: above 1 after expiry.
    float GetPercentage() const;
    void Reset();
    // Gives seconds back, never below 0 nor beyond Max.
    void AddTime(float time);
    float GetCurrentTime() const;
    // The seconds left; negative after expiry.
    float GetDeltaTime() const;

    const TimerData& Data() const { return m_data; }

private:
    TimerData m_data;
};

}  // namespace Kestrum::Chrono
