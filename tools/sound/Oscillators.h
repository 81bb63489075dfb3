// Periodic waves read from one-cycle tables, and the oscillator that plays them at any pitch.
#pragma once

#include <vector>

#include "Sound.h"

namespace Glimora::Sound {

// One cycle of a wave built from its harmonics. Tables hold no partial above the ones asked for,
// so a wave stays free of aliasing while its top harmonic is under half the sample rate.
class Wavetable {
public:
    // `harmonics[k]` is the amplitude of harmonic k + 1. The cycle is scaled to a peak of 1.
    explicit Wavetable(const std::vector<float>& harmonics);

    // The wave at `phase` cycles (any value; only its fraction counts).
    float At(double phase) const;

private:
    std::vector<float> m_cycle;  // one extra sample at the end so reading never wraps
};

// The tables every instrument draws on. They are built once and never change.
const Wavetable& SineWave();
// A sawtooth with its upper harmonics rolled off: the warm, buzz-free body of pads and brass.
const Wavetable& SoftSawWave();
// Odd harmonics only, falling fast: hollow and soft, a flute-like triangle.
const Wavetable& HollowWave();

// Keeps a running phase so that pitch may change from sample to sample without a jump.
class Oscillator {
public:
    explicit Oscillator(const Wavetable& wave, double phase = 0) : m_wave(&wave), m_phase(phase) {}

    float Next(double frequency) {
        const float value = m_wave->At(m_phase);
        m_phase += frequency / kSampleRate;
        if (m_phase >= 1.0) m_phase -= static_cast<long long>(m_phase);
        return value;
    }

private:
    const Wavetable* m_wave;
    double m_phase;
};

// Frequency of a MIDI note number (69 is A4 at 440 Hz).
double NoteFrequency(double note);

}  // namespace Glimora::Sound
