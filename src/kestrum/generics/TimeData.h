// A duration range and a delay range, from which each play of a tween draws its own values.
#pragma once

#include "kestrum/generics/RangeData.h"

namespace Kestrum {

class TimeData {
public:
    explicit TimeData(float duration) : m_duration(duration), m_delay(0.0f) {}
    TimeData(float duration, float delay) : m_duration(duration), m_delay(delay) {}
    explicit TimeData(RangeData duration) : m_duration(duration), m_delay(0.0f) {}
    TimeData(RangeData duration, RangeData delay) : m_duration(duration), m_delay(delay) {}

    RangeData m_duration;
    RangeData m_delay;
};

}  // namespace Kestrum
