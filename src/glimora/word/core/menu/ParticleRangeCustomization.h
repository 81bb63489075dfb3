// A range for a random whole number, min inclusive to max exclusive; (0, 0) leaves the particle's
// own default in place.
#pragma once

namespace Glimora::Word {

struct ParticleRangeCustomization {
    int min = 0;
    int max = 0;

    constexpr ParticleRangeCustomization() = default;
    constexpr ParticleRangeCustomization(int minRange, int maxRange) : min(minRange), max(maxRange) {}
    constexpr bool operator==(const ParticleRangeCustomization&) const = default;

    // Both bounds 0: the scene data asks for nothing of its own.
    constexpr bool IsUnset() const { return min == 0 && max == 0; }
};

}  // namespace Glimora::Word
