// The filters that shape tone colour: a one-pole smoother and the standard two-pole biquads.
#pragma once

#include "Sound.h"

namespace Glimora::Sound {

// A gentle 6 dB per octave low-pass, for taming brightness and smoothing control curves.
class OnePole {
public:
    explicit OnePole(double cutoff) { SetCutoff(cutoff); }
    void SetCutoff(double cutoff);
    float Process(float input) { return m_state += m_coefficient * (input - m_state); }

private:
    float m_coefficient = 1;
    float m_state = 0;
};

// A two-pole filter whose tuning may change on every sample, so sweeps stay smooth.
class Biquad {
public:
    enum class Kind { Lowpass, Highpass, Bandpass };

    Biquad(Kind kind, double frequency, double resonance = 0.7071) : m_kind(kind) { Tune(frequency, resonance); }
    // Frequencies are clamped into the audible band below half the sample rate.
    void Tune(double frequency, double resonance);
    float Process(float input);

private:
    Kind m_kind;
    // Double precision: at low cutoffs the poles sit so close to one that float rounding in the
    // state would be amplified into an audible hiss floor.
    double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_z1 = 0, m_z2 = 0;
};

// Takes out what lies below hearing (a slow drift of the centre line included), which only eats
// loudness on a phone's speaker. For a loop the filter first hears the whole loop once, so its
// state at the seam is the one the repeat brings.
void RemoveRumble(Sound& sound, Tail tail);

// Runs a whole signal through a filter.
template <typename Filter>
void Apply(Filter filter, Signal& signal) {
    for (float& sample : signal) sample = filter.Process(sample);
}

}  // namespace Glimora::Sound
