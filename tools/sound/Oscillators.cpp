/*
 * Sums sine harmonics into one-cycle tables scaled to a peak of 1, and reads them back by linear
 * interpolation. The three shared waves are function-local statics, built on first use; C++ guards
 * that initialisation, so clips rendered on several threads can share them.
 */
#include "Oscillators.h"

#include <algorithm>
#include <cmath>

namespace Glimora::Sound {

namespace {

constexpr int kTableSize = 4096;
constexpr double kTwoPi = 6.283185307179586;

// Harmonics 1..count falling as 1/k^power; `oddOnly` leaves out the even ones.
std::vector<float> FallingHarmonics(int count, double power, bool oddOnly) {
    std::vector<float> harmonics(static_cast<std::size_t>(count), 0.f);
    for (int k = 1; k <= count; ++k)
        if (!oddOnly || k % 2 == 1)
            harmonics[static_cast<std::size_t>(k - 1)] = static_cast<float>(1.0 / std::pow(k, power));
    return harmonics;
}

}  // namespace

Wavetable::Wavetable(const std::vector<float>& harmonics) : m_cycle(kTableSize + 1, 0.f) {
    for (int i = 0; i < kTableSize; ++i) {
        const double angle = kTwoPi * i / kTableSize;
        double sum = 0;
        for (std::size_t k = 0; k < harmonics.size(); ++k)
            sum += harmonics[k] * std::sin(angle * static_cast<double>(k + 1));
        m_cycle[static_cast<std::size_t>(i)] = static_cast<float>(sum);
    }
    float peak = 0;
    for (const float v : m_cycle) peak = std::max(peak, std::abs(v));
    // With no harmonics, or all zero, the table stays silent rather than being divided by zero.
    if (peak > 0)
        for (float& v : m_cycle) v /= peak;
    // Comes after the scaling, so the extra sample matches the first one's final value.
    m_cycle[kTableSize] = m_cycle[0];
}

float Wavetable::At(double phase) const {
    const double position = (phase - std::floor(phase)) * kTableSize;
    // A tiny negative phase can round up to position 4096; index 4095 with fraction 1 then reads
    // the extra sample.
    const auto index = std::min(static_cast<int>(position), kTableSize - 1);
    const auto fraction = static_cast<float>(position - index);
    const float a = m_cycle[static_cast<std::size_t>(index)];
    const float b = m_cycle[static_cast<std::size_t>(index) + 1];
    return a + (b - a) * fraction;
}

const Wavetable& SineWave() {
    static const Wavetable wave({1.f});
    return wave;
}

const Wavetable& SoftSawWave() {
    // Twelve harmonics keep notes up to about 1.8 kHz alias-free; the steeper than 1/k fall
    // takes the edge off a true sawtooth.
    static const Wavetable wave(FallingHarmonics(12, 1.35, false));
    return wave;
}

const Wavetable& HollowWave() {
    // Keeps harmonics 1, 3, 5, 7 and 9, at 1, 1/9, 1/25 and so on before scaling.
    static const Wavetable wave(FallingHarmonics(9, 2.0, true));
    return wave;
}

// Twelve notes double the frequency, so 81 gives 880 Hz; fractional notes fall between semitones.
double NoteFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace Glimora::Sound
