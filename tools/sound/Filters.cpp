/*
 * Turns a frequency into filter coefficients and runs samples through them one at a time. Tuning
 * rewrites only the coefficients and keeps the running state, so a sweep can retune between
 * samples. RemoveRumble gives each channel its own high-pass, because the state belongs to one
 * signal.
 */
#include "Filters.h"

#include <algorithm>
#include <cmath>

namespace Glimora::Sound {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

void OnePole::SetCutoff(double cutoff) {
    // The floor of 1 Hz keeps the coefficient above zero, so the state still follows its input.
    m_coefficient = static_cast<float>(1.0 - std::exp(-kTwoPi * std::max(cutoff, 1.0) / kSampleRate));
}

// Coefficients from Robert Bristow-Johnson's audio EQ cookbook.
void Biquad::Tune(double frequency, double resonance) {
    // These limits keep sin(w) above zero, so alpha is positive and the poles stay inside the unit
    // circle.
    const double f = std::clamp(frequency, 10.0, kSampleRate * 0.45);
    const double w = kTwoPi * f / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * std::max(resonance, 0.05));
    const double cosw = std::cos(w);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (m_kind) {
        case Kind::Lowpass:
            b0 = b2 = (1 - cosw) / 2;
            b1 = 1 - cosw;
            break;
        case Kind::Highpass:
            b0 = b2 = (1 + cosw) / 2;
            b1 = -(1 + cosw);
            break;
        case Kind::Bandpass:  // peak gain of one at the centre
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
    }
    const double a0 = 1 + alpha;
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
    m_a1 = -2 * cosw / a0;
    m_a2 = (1 - alpha) / a0;
}

void RemoveRumble(Sound& sound, Tail tail) {
    for (Signal& channel : sound.channels) {
        Biquad highpass(Biquad::Kind::Highpass, 30);
        if (tail == Tail::Wrap)
            for (const float sample : channel) highpass.Process(sample);
        for (float& sample : channel) sample = highpass.Process(sample);
    }
}

float Biquad::Process(float input) {
    // Transposed direct form II: two state values, well behaved when retuned mid-stream.
    const double output = m_b0 * input + m_z1;
    // This needs the previous m_z2, so it must run before m_z2 is overwritten.
    m_z1 = m_b1 * input - m_a1 * output + m_z2;
    m_z2 = m_b2 * input - m_a2 * output;
    return static_cast<float>(output);
}

}  // namespace Glimora::Sound
