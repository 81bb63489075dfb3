/*
 * Draws a random value from a range that is normalised on first use; both GetRand overloads clamp
 * before they compare or draw.
 */
#include "kestrum/generics/RangeData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kestrum {

namespace {

constexpr float kMaxSeconds = 1000.0f;

bool ApproximatelyEqual(float a, float b) {
    // The tolerance scales with the larger value, about 0.0001 near 100. The tiny floor lets two
    // zeros pass the strict comparison below.
    const float tolerance = std::max(0.000001f * std::max(std::abs(a), std::abs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

}  // namespace

void RangeData::Clamp() {
    if (m_hasClamped) return;
    m_min = MathExtensions::Clamp(m_min, 0.0f, kMaxSeconds);
    // Uses the lower end clamped just above: (5, 2) becomes (5, 5), and (-3, 2000) becomes (0,
    // 1000).
    m_max = MathExtensions::Clamp(m_max, m_min, kMaxSeconds);
    m_hasClamped = true;
}

float RangeData::GetRand() {
    Clamp();
    if (ApproximatelyEqual(m_min, m_max)) return m_max;
    Random random = MathExtensions::GetRandom();
    return GetRand(random);
}

float RangeData::GetRand(Random& random) {
    Clamp();
    if (ApproximatelyEqual(m_min, m_max)) return m_max;
    return m_min + (m_max - m_min) * static_cast<float>(random.NextDouble());
}

}  // namespace Kestrum
