#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace Glimora::Sound {

namespace {

constexpr float kPi = 3.14159265358979f;

// From 1 down to 0 over x in [0, 1]: steep at first like a natural fade, flat at the end so the
// note lands on silence without a corner.
float ReleaseCurve(float x) {
    if (x >= 1.f) return 0.f;
    constexpr float steepness = 4.f;
    const float fall = (std::exp(-steepness * x) - std::exp(-steepness)) / (1.f - std::exp(-steepness));
    const float landing = 0.5f + 0.5f * std::cos(kPi * x);
    return fall * (0.3f + 0.7f * landing);
}

}  // namespace

float Envelope::HeldLevel(float t) const {
    if (t <= 0.f) return 0.f;
    // A raised cosine starts with zero slope: the softest onset an attack of this length can have.
    if (t < attack) return 0.5f - 0.5f * std::cos(kPi * t / attack);
    const float fallen = std::exp(-(t - attack) / std::max(decay, 1e-4f));
    return sustain + (1.f - sustain) * fallen;
}

float Envelope::Level(float t, float gate) const {
    if (t <= 0.f) return 0.f;
    if (t < gate) return HeldLevel(t);
    if (release <= 0.f) return 0.f;
    return HeldLevel(gate) * ReleaseCurve((t - gate) / release);
}

}  // namespace Glimora::Sound
