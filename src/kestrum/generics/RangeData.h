// A closed range of seconds from which durations and delays are drawn at random.
#pragma once

#include "kestrum/extensions/MathExtensions.h"

namespace Kestrum {

struct RangeData {
    explicit RangeData(float def) : m_min(def), m_max(def), m_hasClamped(false) {}
    RangeData(float min, float max) : m_min(min), m_max(max), m_hasClamped(false) {}

    // Once only: narrows the range into 0..1000 seconds with m_max >= m_min; a reversed range
    // collapses to its lower end.
    void Clamp();
    // Clamps this range in place (so the consumer's own copy stays normalised), then gives m_max
    // for a range of (nearly) one value, or a uniform draw from a new generator.
    float GetRand();
    float GetRand(Random& random);

    float m_min;
    float m_max;
    bool m_hasClamped;
};

}  // namespace Kestrum
