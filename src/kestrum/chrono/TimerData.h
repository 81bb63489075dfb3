// The record behind a Timer: its length, the seconds elapsed and the speed it runs at.
#pragma once

namespace Kestrum::Chrono {

class TimerData {
public:
    explicit TimerData(float max) : Max(max), Cur(0.0f), Multiplier(1.0f) {}
    TimerData(float max, float multiplier) : Max(max), Cur(0.0f), Multiplier(multiplier) {}

    float Max;         // length in seconds
    float Cur;         // seconds elapsed so far
    float Multiplier;  // applied to every elapsed-seconds step
};

}  // namespace Kestrum::Chrono
