// Number helpers and the pseudo-random generator that every random draw in the framework uses.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"

namespace Kestrum {

// A small, fast generator (xoshiro128**). Each caller owns its generator; nothing is shared, so two
// generators never influence each other's sequences.
class Random {
public:
    explicit Random(std::uint32_t seed);

    // An integer in 0..maxExclusive-1; 0 when maxExclusive is not positive.
    int Next(int maxExclusive);
    // An integer in minInclusive..maxExclusive-1; minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    // A double in [0, 1) with 53 random bits.
    double NextDouble();

private:
    std::uint32_t NextUInt32();
    // Unbiased value in 0..bound-1 for bound >= 1.
    std::uint32_t NextBelow(std::uint32_t bound);

    std::array<std::uint32_t, 4> m_state{};
};

namespace MathExtensions {

// A new generator with a sequence of its own: the next one drawn from the run's seed when the run
// repeats itself (the world has a run seed), else seeded from the operating system's entropy, so
// that generators made in the same frame give unrelated sequences.
Random GetRandom();
// One step of SplitMix64 over state: a well-mixed 64-bit value.
std::uint64_t SplitMix64(std::uint64_t& state);

namespace Detail {
// Floats order a NaN before every number (and equal to another NaN), so that a NaN clamps to the
// lower bound instead of slipping through every comparison.
template <typename T>
bool OrdersBefore(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(a)) return !std::isnan(b);
        if (std::isnan(b)) return false;
    }
    return a < b;
}
}  // namespace Detail

// The bounds take the value's type, so Clamp(seconds, 0, 1000) works on a float.
// When lower > upper, values below lower still give lower and all others give upper.
template <typename T>
T Clamp(T val, std::type_identity_t<T> lower, std::type_identity_t<T> upper) {
    if (Detail::OrdersBefore(val, lower)) return lower;
    if (!Detail::OrdersBefore(upper, val)) return val;
    return upper;
}

bool IsWithin(int val, int lower, int upper);
int Flip(int i);
// To the nearest whole number; exact halves go to the even neighbour (2.5 gives 2, 3.5 gives 4).
float RoundHalfToEven(float value);
// To the nearest hundredth, halves to even (0.125 gives 0.12).
float Round(float f);
// "m:ss" of the minutes and seconds within the hour; whole hours are dropped.
std::string SecToString(int sec);
float AngleBetween(float x, float y, float angleOffset);
// Direction from point1 to point2 in degrees, in [0, 360).
float AngleBetweenPoints(Platform::Vector2 point1, Platform::Vector2 point2);
float ClampAngle(float angle, float min, float max);
// The element closest to candidate, the earliest on a tie. The list must not be empty.
float GetNearestPointf(float candidate, std::span<const float> list);
int GetNearestPointi(int candidate, std::span<const int> list);

std::vector<int> GetRandomValue(int min, int max, int count);
std::vector<int> GetRandomValue(int min, int max, int count, Random& random);

// Distinct values of min..max-1 outside exception, in the order they were drawn. count is clamped
// to 0..max (against max, not the width of the range). If fewer distinct values are available than
// asked for, all of them are returned rather than drawing forever.
std::vector<int> GetUniqueRandomValue(int min, int max, int count, std::span<const int> exception = {});
std::vector<int> GetUniqueRandomValue(int min, int max, int count, std::span<const int> exception,
                                      Random& random);

// GetUniqueRandomValue laid into an array of the requested length; slots it could not fill stay 0.
std::vector<int> GetUniqueRandomValueArr(int min, int max, int count, std::span<const int> exception = {});

}  // namespace MathExtensions
}  // namespace Kestrum
