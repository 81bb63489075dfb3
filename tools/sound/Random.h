// A small seeded noise source and a text hash, so every clip comes out the same on every build.
#pragma once

#include <cstdint>
#include <string_view>

namespace Glimora::Sound {

// FNV-1a: a stable seed from a clip's name.
constexpr std::uint64_t HashText(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// SplitMix64; the standard distributions are left out because their results differ between libraries.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float low, float high) { return low + (high - low) * Unit(); }
    // White noise in [-1, 1).
    float Noise() { return Range(-1.f, 1.f); }
    bool Chance(float p) { return Unit() < p; }

private:
    std::uint64_t m_state;
};

}  // namespace Glimora::Sound
