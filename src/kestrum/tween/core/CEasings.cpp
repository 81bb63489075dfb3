/*
 * Maps a tween's progress to an eased value: GetEasing picks the curve and the curve classes
 * compute it, without keeping state. The curves lead from 0 at progress 0 to 1 at progress 1, up
 * to rounding. The InOut forms squeeze an In curve into the first half and an Out curve into the
 * second, meeting at 0.5. Progress is not clamped here, so a value outside 0 to 1 goes into the
 * formulas as it is.
 */
#include "kestrum/tween/core/CEasings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kestrum::Tween {

// The tolerance is a millionth of the larger magnitude, so 1.0000005 counts as 1. The tiny floor
// is what lets 0 equal 0, since the comparison is strict; next to 0 only values below that floor
// match, and 0.000001 does not.
bool Approximately(float a, float b) {
    const float tolerance = std::max(0.000001f * std::max(std::abs(a), std::abs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

float CEasings::GetEasing(float t, Easing easeType) {
    switch (easeType) {
        case Easing::Linear: return t;
        case Easing::InQuad: return Quadratic::In(t);
        case Easing::OutQuad: return Quadratic::Out(t);
        case Easing::InOutQuad: return Quadratic::InOut(t);
        case Easing::InCubic: return Cubic::In(t);
        case Easing::OutCubic: return Cubic::Out(t);
        case Easing::InOutCubic: return Cubic::InOut(t);
        case Easing::InQuart: return Quartic::In(t);
        case Easing::OutQuart: return Quartic::Out(t);
        case Easing::InOutQuart: return Quartic::InOut(t);
        case Easing::InExpo: return Exponential::In(t);
        case Easing::OutExpo: return Exponential::Out(t);
        case Easing::InOutExpo: return Exponential::InOut(t);
        case Easing::InCirc: return Circular::In(t);
        case Easing::OutCirc: return Circular::Out(t);
        case Easing::InOutCirc: return Circular::InOut(t);
        case Easing::InQuint: return Quintic::In(t);
        case Easing::OutQuint: return Quintic::Out(t);
        case Easing::InOutQuint: return Quintic::InOut(t);
        case Easing::InBounce: return Bounce::In(t);
        case Easing::OutBounce: return Bounce::Out(t);
        case Easing::InOutBounce: return Bounce::InOut(t);
        case Easing::InBack: return Back::In(t);
        case Easing::OutBack: return Back::Out(t);
        case Easing::InOutBack: return Back::InOut(t);
    }
    // A number read from stored data that names no curve.
    return t;
}

// Powers are written out as products: std::pow with an integer exponent would compute in double.

float Quadratic::In(float k) { return k * k; }

// The In curve turned round, 1 - (1 - k)^2 multiplied out: 0.25 gives 0.25 * 1.75 = 0.4375.
float Quadratic::Out(float k) { return k * (2.0f - k); }

float Quadratic::InOut(float k) {
    const float k2 = k * 2.0f;
    if (k2 < 1.0f) return 0.5f * k2 * k2;
    // For k = 0.75, k2 is 1.5 and the result is -0.5 * (0.5 * -1.5 - 1) = 0.875.
    return -0.5f * ((k2 - 1.0f) * (k2 - 3.0f) - 1.0f);
}

float Cubic::In(float k) { return k * k * k; }

float Cubic::Out(float k) {
    // j runs from -1 to 0 and its cube keeps the sign, so adding 1 lifts the curve to 0 through 1:
    // k = 0.5 gives 1 - 0.125 = 0.875.
    const float j = k - 1.0f;
    return j * j * j + 1.0f;
}

float Cubic::InOut(float k) {
    const float k2 = k * 2.0f;
    if (k2 < 1.0f) return 0.5f * k2 * k2 * k2;
    const float j = k2 - 2.0f;
    return 0.5f * (j * j * j + 2.0f);
}

float Quartic::In(float k) { return k * k * k * k; }

float Quartic::Out(float k) {
    const float j = k - 1.0f;
    // An even power loses the sign of j, so it is subtracted from 1 here where the cubic and
    // quintic curves add theirs.
    return 1.0f - j * j * j * j;
}

float Quartic::InOut(float k) {
    const float k2 = k * 2.0f;
    if (k2 < 1.0f) return 0.5f * k2 * k2 * k2 * k2;
    const float j = k2 - 2.0f;
    // For k = 0.75, j is -0.5 and the result is -0.5 * (0.0625 - 2) = 0.96875.
    return -0.5f * (j * j * j * j - 2.0f);
}

float Quintic::In(float k) { return k * k * k * k * k; }

float Quintic::Out(float k) {
    const float j = k - 1.0f;
    return j * j * j * j * j + 1.0f;
}

float Quintic::InOut(float k) {
    const float k2 = k * 2.0f;
    if (k2 < 1.0f) return 0.5f * k2 * k2 * k2 * k2 * k2;
    const float j = k2 - 2.0f;
    return 0.5f * (j * j * j * j * j + 2.0f);
}

float Exponential::In(float k) {
    // The formula alone gives 2^-10, about 0.001, at k = 0, so the start is set to exactly 0.
    if (Approximately(k, 0.0f)) return 0.0f;
    return std::exp2(10.0f * (k - 1.0f));
}

float Exponential::Out(float k) {
    // Likewise the formula stops at 1 - 2^-10, just short of the end.
    if (Approximately(k, 1.0f)) return 1.0f;
    return 1.0f - std::exp2(-10.0f * k);
}

float Exponential::InOut(float k) {
    if (Approximately(k, 0.0f)) return 0.0f;
    if (Approximately(k, 1.0f)) return 1.0f;
    const float k2 = k * 2.0f;
    if (k2 < 1.0f) return 0.5f * std::exp2(10.0f * (k2 - 1.0f));
    // At k = 0.5 the power is 1 and the result 0.5, where the first half also arrives.
    return 0.5f * (2.0f - std::exp2(-10.0f * (k2 - 1.0f)));
}

// A quarter circle: 0.6 gives 1 - 0.8 = 0.2. Past 1 the root's argument is negative and the result
// is NaN.
float Circular::In(float k) { return 1.0f - std::sqrt(1.0f - k * k); }

float Circular::Out(float k) {
    const float j = k - 1.0f;
    return std::sqrt(1.0f - j * j);
}

float Circular::InOut(float k) {
    const float k2 = k * 2.0f;
    if (k2 < 1.0f) return -0.5f * (std::sqrt(1.0f - k2 * k2) - 1.0f);
    const float j = k2 - 2.0f;
    return 0.5f * (std::sqrt(1.0f - j * j) + 1.0f);
}

// Out turned round in both directions, so the small bounces come first: In(0.25) = 1 - Out(0.75),
// about 0.027.
float Bounce::In(float k) { return 1.0f - Out(1.0f - k); }

float Bounce::Out(float k) {
    // Four arcs of one parabola, each lower than the last; 7.5625 = 2.75^2 makes the first reach 1.
    constexpr float kSteepness = 7.5625f;
    if (k < 1.0f / 2.75f) return kSteepness * k * k;
    if (k < 2.0f / 2.75f) {
        // j is the distance from the arc's lowest point. This arc dips to 0.75 and is back at 1 at
        // both ends, 0.5 / 2.75 away, where the square term adds 0.25; the next two dip to 1 -
        // 1/16 and 1 - 1/64.
        const float j = k - 1.5f / 2.75f;
        return kSteepness * j * j + 0.75f;
    }
    if (k < 2.5f / 2.75f) {
        const float j = k - 2.25f / 2.75f;
        return kSteepness * j * j + 0.9375f;
    }
    const float j = k - 2.625f / 2.75f;
    return kSteepness * j * j + 0.984375f;
}

float Bounce::InOut(float k) {
    if (k < 0.5f) return 0.5f * In(k * 2.0f);
    return 0.5f * Out(k * 2.0f - 1.0f) + 0.5f;
}

// At k = 1 the bracket is (s + 1) - s = 1, so the curve ends at 1 whatever s holds.
float Back::In(float k) { return k * k * ((s + 1.0f) * k - s); }

float Back::Out(float k) {
    const float j = k - 1.0f;
    return j * j * ((s + 1.0f) * j + s) + 1.0f;
}

// Both halves use s2 in place of s; it cancels at k = 0.5, so they meet at 0.5 for any value of
// it.
float Back::InOut(float k) {
    const float k2 = k * 2.0f;
    if (k2 < 1.0f) return 0.5f * (k2 * k2 * ((s2 + 1.0f) * k2 - s2));
    const float j = k2 - 2.0f;
    return 0.5f * (j * j * ((s2 + 1.0f) * j + s2) + 2.0f);
}

}  // namespace Kestrum::Tween
