/*
 * Provides the random generator, the draws built on it, and rounding, angle and nearest-value
 * helpers. Integer draws pass from Next through NextBelow to NextUInt32, which advances the
 * generator's state. The list-drawing functions that take no generator obtain one from GetRandom,
 * which asks the engine for a run seed first and falls back on the random device. Each such call
 * can use up one run seed, so adding, removing or reordering calls changes the later sequences of
 * a repeating run.
 */
#include "kestrum/extensions/MathExtensions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <random>
#include <unordered_set>

#include "kestrum/core/KesEngine.h"

namespace Kestrum {

std::uint64_t MathExtensions::SplitMix64(std::uint64_t& state) {
    // The caller's state advances by a fixed step and the mixing works on a copy, so repeated
    // calls on the same variable yield successive values.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

namespace {

using MathExtensions::SplitMix64;

// k must lie in 1 to 31, since 0 would shift right by 32, which is undefined for a 32-bit value.
std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

}  // namespace

Random::Random(std::uint32_t seed) {
    // SplitMix spreads the 32-bit seed over the whole state and never yields an all-zero state.
    std::uint64_t mix = seed;
    const std::uint64_t first = SplitMix64(mix);
    const std::uint64_t second = SplitMix64(mix);
    m_state = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(first >> 32),
               static_cast<std::uint32_t>(second), static_cast<std::uint32_t>(second >> 32)};
}

std::uint32_t Random::NextUInt32() {
    // The result and t both come from m_state[1] before the exclusive-ors change it. The order of
    // these steps fixes the sequence that a seed produces, so moving one changes what repeating
    // runs draw.
    const std::uint32_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    const std::uint32_t t = m_state[1] << 9;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 11);
    return result;
}

std::uint32_t Random::NextBelow(std::uint32_t bound) {
    // Multiply-and-shift with rejection of the few low products that would bias small results.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt32()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    // The threshold is 2^32 modulo bound and so is below bound; testing against bound first avoids
    // the costly remainder for most draws when bound is small. For bound 6 the threshold is 4, so
    // a low word of 0 to 3 is drawn again.
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt32()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

int Random::Next(int maxExclusive) { return Next(0, maxExclusive); }

int Random::Next(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns its lower end without drawing, so the generator does not
    // advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting because the span may not fit an int: from the lowest int to the
    // highest it is 4294967295, which still fits the unsigned width.
    const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + NextBelow(width));
}

double Random::NextDouble() {
    const std::uint64_t bits = (static_cast<std::uint64_t>(NextUInt32()) << 32) | NextUInt32();
    // Keeps the top 53 bits, as many as a double holds exactly, so the result reaches 0 but stays
    // below 1.
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

namespace MathExtensions {

Random GetRandom() {
    // A run that repeats itself draws every sequence from its seed, in the order they are asked for.
    if (Core::KesEngine* engine = Core::KesEngine::Instance())
        if (const std::optional<std::uint32_t> seed = engine->NextRunSeed()) return Random(*seed);
    // Reached when there is no living engine or it gives no run seed, so this sequence does not
    // repeat between runs.
    std::random_device device;
    std::uint64_t high = (static_cast<std::uint64_t>(device()) << 32) | device();
    std::uint64_t low = (static_cast<std::uint64_t>(device()) << 32) | device();
    // Fold the 128 fresh bits into the 32-bit seed.
    std::uint64_t folded = SplitMix64(high) ^ low;
    folded = SplitMix64(folded);
    return Random(static_cast<std::uint32_t>(folded ^ (folded >> 32)));
}

bool IsWithin(int val, int lower, int upper) { return lower <= val && val <= upper; }

int Flip(int i) { return -i; }

float RoundHalfToEven(float value) {
    // Spelled out rather than left to the floating-point environment's current rounding mode.
    const float below = std::floor(value);
    const float fraction = value - below;
    // On a tie the even neighbour wins: 2.5 gives 2 and 3.5 gives 4. For -2.5, below is -3 and its
    // remainder is -1, which is why the test is for non-zero and not for 1; the result is -2.
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f)) return below + 1.0f;
    return below;
}

float Round(float f) { return RoundHalfToEven(f * 100.0f) / 100.0f; }

std::string SecToString(int sec) {
    // Whole hours are dropped: 3725 seconds leave 125 within the hour and read "2:05".
    const int minutes = (sec % 3600) / 60;
    const int seconds = sec % 60;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%s%02d", minutes, seconds < 0 ? "-" : "", std::abs(seconds));
    return buffer;
}

float AngleBetween(float x, float y, float angleOffset) {
    float angle = static_cast<float>(std::atan2(y, x) * kDegreesPerRadian) + angleOffset;
    if (angle < 0.0f) angle += 360.0f;
    // Brings sums of a full turn or more back into range: x 0 and y 1 give 90, an offset of 300
    // makes 390, and the result is 30.
    return std::fmod(angle, 360.0f);
}

float AngleBetweenPoints(Platform::Vector2 point1, Platform::Vector2 point2) {
    float angle = static_cast<float>(std::atan2(point2.y - point1.y, point2.x - point1.x) * kDegreesPerRadian);
    if (angle < 0.0f) angle += 360.0f;
    // A tiny negative angle plus 360 can round up to 360 in single precision.
    if (angle >= 360.0f) angle -= 360.0f;
    return angle;
}

float ClampAngle(float angle, float min, float max) {
    // At most one turn is added or taken off, so the angle should lie within -360 to 720. Exactly
    // 360 is kept. An angle of -30 becomes 330 before the limits apply, so limits of 0 and 90 give
    // 90, not 0.
    if (angle < 0.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Clamp(angle, min, max);
}

float GetNearestPointf(float candidate, std::span<const float> list) {
    // The list must not be empty, as front has no element to return then.
    float nearest = list.front();
    float bestDistance = std::abs(nearest - candidate);
    for (float value : list) {
        const float distance = std::abs(value - candidate);
        // The strict comparison keeps the earliest of equally near values: for 5 in the list 4, 6
        // the answer is 4.
        if (distance < bestDistance) {
            bestDistance = distance;
            nearest = value;
        }
    }
    return nearest;
}

int GetNearestPointi(int candidate, std::span<const int> list) {
    int nearest = list.front();
    // Taken in 64 bits because the distance between two ints can exceed the int range.
    std::int64_t bestDistance = std::abs(static_cast<std::int64_t>(nearest) - candidate);
    for (int value : list) {
        const std::int64_t distance = std::abs(static_cast<std::int64_t>(value) - candidate);
        if (distance < bestDistance) {
            bestDistance = distance;
            nearest = value;
        }
    }
    return nearest;
}

std::vector<int> GetRandomValue(int min, int max, int count) {
    Random random = GetRandom();
    return GetRandomValue(min, max, count, random);
}

std::vector<int> GetRandomValue(int min, int max, int count, Random& random) {
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // A count of 0 or less draws nothing and returns an empty list. The values may repeat, and max
    // itself is excluded when it is above min.
    for (int i = 0; i < count; ++i) values.push_back(random.Next(min, max));
    return values;
}

std::vector<int> GetUniqueRandomValue(int min, int max, int count, std::span<const int> exception) {
    Random random = GetRandom();
    return GetUniqueRandomValue(min, max, count, exception, random);
}

std::vector<int> GetUniqueRandomValue(int min, int max, int count, std::span<const int> exception,
                                      Random& random) {
    // The set removes repeated exceptions, so each one lowers the number of available values at
    // most once.
    const std::unordered_set<int> excluded(exception.begin(), exception.end());
    std::int64_t available = std::max<std::int64_t>(static_cast<std::int64_t>(max) - min, 0);
    for (int value : excluded) {
        if (min <= value && value < max) --available;
    }
    // Capping at the available values is what lets the loop below end. For 0 to 5 with exceptions
    // 1, 1 and 9, four values remain, so a count of 10 is cut to 4.
    const std::int64_t target = std::min<std::int64_t>(Clamp(count, 0, max), available);

    std::vector<int> drawn;
    std::unordered_set<int> seen;
    while (static_cast<std::int64_t>(drawn.size()) < target) {
        const int value = random.Next(min, max);
        // Rejected values still advance the generator, so the number of draws varies and grows as
        // target nears the available count. The results stay in the order drawn, not sorted.
        if (excluded.contains(value) || !seen.insert(value).second) continue;
        drawn.push_back(value);
    }
    return drawn;
}

std::vector<int> GetUniqueRandomValueArr(int min, int max, int count, std::span<const int> exception) {
    // The result has exactly count slots, or none for a negative count, and those not filled stay
    // 0: from 1 to 4 with count 5, three drawn values are followed by two zeros.
    std::vector<int> slots(static_cast<std::size_t>(std::max(count, 0)), 0);
    const std::vector<int> drawn = GetUniqueRandomValue(min, max, count, exception);
    std::copy_n(drawn.begin(), std::min(drawn.size(), slots.size()), slots.begin());
    return slots;
}

}  // namespace MathExtensions
}  // namespace Kestrum
