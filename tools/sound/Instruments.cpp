#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Filters.h"
#include "Oscillators.h"

namespace Glimora::Sound {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// High notes of real instruments die away sooner than low ones.
float PitchDecay(double frequency, float atA4) { return atA4 * static_cast<float>(std::pow(440.0 / frequency, 0.35)); }

// Phase modulation: the carrier's phase pushed by `modulation` radians, read from the sine table.
float Modulated(double carrierPhase, float modulation) { return SineWave().At(carrierPhase + modulation / kTwoPi); }

}  // namespace

Signal ElectricPiano(const Tone& tone) {
    const Envelope envelope{0.002f, PitchDecay(tone.frequency, 1.4f), 0.f, 0.3f};
    const double f = tone.frequency;
    const float strike = 0.4f + 1.4f * tone.velocity;
    constexpr double detune = 1.0018;
    Oscillator modulator(SineWave()), chorusModulator(SineWave()), tine(SineWave());
    double carrier = 0, chorus = 0;
    return Play(envelope, tone.gate, [&](float t) {
        const float index = strike * std::exp(-t / 0.3f) + 0.2f;
        // A second voice a hair sharp beats slowly against the first: the instrument's shimmer.
        // Each carrier keeps in phase with its own modulator; otherwise the wave leans to one side.
        const float body = 0.7f * Modulated(carrier, index * modulator.Next(f)) +
                           0.3f * Modulated(chorus, index * chorusModulator.Next(f * detune));
        carrier += f / kSampleRate;
        chorus += f * detune / kSampleRate;
        const float bark = 0.08f * tone.velocity * std::exp(-t / 0.04f) * tine.Next(f * 7);
        return tone.velocity * (body + bark);
    });
}

Signal Pad(const Tone& tone) {
    const Envelope envelope{0.6f, 2.5f, 0.75f, 1.3f};
    const double f = tone.frequency;
    // The start phases come from the pitch, so two pads never share a phase yet every build agrees.
    Oscillator low(SoftSawWave(), std::fmod(f * 0.013, 1.0)), high(SoftSawWave(), std::fmod(f * 0.029, 1.0));
    Oscillator shimmer(HollowWave());
    const double cutoff = std::clamp(f * 3.0, 500.0, 2400.0);
    Biquad lowpass(Biquad::Kind::Lowpass, cutoff, 0.6);
    std::size_t frame = 0;
    return Play(envelope, tone.gate, [&](float t) {
        if (frame++ % 64 == 0) lowpass.Tune(cutoff * (1.0 + 0.18 * std::sin(kTwoPi * 0.23 * t)), 0.6);
        const float saws = 0.5f * (low.Next(f * 0.9965) + high.Next(f * 1.0035));
        return tone.velocity * (lowpass.Process(saws) + 0.12f * shimmer.Next(f * 2));
    });
}

Signal Bell(const Tone& tone, double ratio, float brightness) {
    const Envelope envelope{0.0015f, PitchDecay(tone.frequency, 1.2f), 0.f, 0.35f};
    const double f = tone.frequency;
    Oscillator modulator(SineWave());
    double carrier = 0;
    return Play(envelope, tone.gate, [&](float t) {
        const float index = brightness * (2.2f * std::exp(-t / 0.07f) + 0.35f * std::exp(-t / 0.5f));
        const float out = Modulated(carrier, index * modulator.Next(f * ratio));
        carrier += f / kSampleRate;
        return tone.velocity * out;
    });
}

Signal Mallet(const Tone& tone) {
    const Envelope envelope{0.002f, PitchDecay(tone.frequency, 0.45f), 0.f, 0.12f};
    const double f = tone.frequency;
    Oscillator fundamental(SineWave()), fourth(SineWave()), tenth(SineWave());
    return Play(envelope, tone.gate, [&](float t) {
        const float wood = 0.3f * std::exp(-t / 0.05f) * fourth.Next(f * 4);
        const float tick = 0.05f * std::exp(-t / 0.012f) * tenth.Next(f * 9.2);
        return tone.velocity * (fundamental.Next(f) + wood + tick);
    });
}

Signal Bass(const Tone& tone) {
    static const Wavetable round({1.f, 0.35f, 0.12f, 0.04f});
    const Envelope envelope{0.008f, 0.6f, 0.55f, 0.12f};
    Oscillator body(round);
    return Play(envelope, tone.gate, [&](float) { return tone.velocity * body.Next(tone.frequency); });
}

Signal Brass(const Tone& tone) {
    const Envelope envelope{0.03f, 0.5f, 0.7f, 0.18f};
    const double f = tone.frequency;
    Oscillator a(SoftSawWave()), b(SoftSawWave(), 0.37);
    Biquad lowpass(Biquad::Kind::Lowpass, f * 2, 0.8);
    std::size_t frame = 0;
    return Play(envelope, tone.gate, [&](float t) {
        const float swell = envelope.Level(t, tone.gate);
        if (frame++ % 16 == 0) lowpass.Tune(f * (1.2 + 3.5 * swell * tone.velocity), 0.8);
        const double vibrato = 1.0 + 0.004 * std::clamp((t - 0.18f) * 4.f, 0.f, 1.f) * std::sin(kTwoPi * 5.2 * t);
        return tone.velocity * lowpass.Process(0.5f * (a.Next(f * vibrato) + b.Next(f * vibrato * 1.004)));
    });
}

Signal Kick(float velocity) {
    const Envelope envelope = Struck(0.002f, 0.12f, 0.1f);
    double phase = 0;
    return Play(envelope, 0.2f, [&](float t) {
        // The pitch falls fast from a soft thump to a low hum: a round kick with no hard click.
        const double frequency = 48.0 + 110.0 * std::exp(-t / 0.035f);
        phase += frequency / kSampleRate;
        return velocity * SineWave().At(phase);
    });
}

Signal Shaker(float velocity, Random& random) {
    const Envelope envelope = Struck(0.006f, 0.025f, 0.03f);
    Biquad highpass(Biquad::Kind::Highpass, 5500), band(Biquad::Kind::Bandpass, 8000, 0.8);
    // A narrow band of very high noise carries little energy: the factor brings it level with the others.
    return Play(envelope, 0.05f,
                [&](float) { return 4.f * velocity * band.Process(highpass.Process(random.Noise())); });
}

Signal Snap(float velocity, Random& random) {
    const Envelope envelope = Struck(0.004f, 0.05f, 0.06f);
    Biquad band(Biquad::Kind::Bandpass, 1800, 1.2);
    Oscillator body(SineWave());
    return Play(envelope, 0.08f, [&](float t) {
        return velocity * (6.f * band.Process(random.Noise()) + 2.f * std::exp(-t / 0.03f) * body.Next(190));
    });
}

}  // namespace Glimora::Sound
