#include "Effects.h"

#include <algorithm>
#include <cmath>

#include "Filters.h"
#include "Instruments.h"
#include "Mix.h"
#include "Oscillators.h"
#include "Random.h"
#include "Reverb.h"

namespace Glimora::Sound {

namespace {

constexpr double kTwoPi = 6.283185307179586;

std::ptrdiff_t At(double seconds) { return static_cast<std::ptrdiff_t>(FramesFor(seconds)); }

void Add(Sound& clip, const Signal& voice, double seconds, float gain) {
    MixInto(clip.channels[0], voice, At(seconds), gain, Tail::Cut);
}

// A touch of room, so effects sit in the same space as the music instead of right at the ear.
void AddRoom(Sound& clip, float wet, float roomSize) {
    const Sound room = ReverbOf(clip, ReverbSettings{roomSize, 0.5f, 1.f, 0.008f}, Tail::Cut);
    MixInto(clip, room, wet);
}

// A sine whose pitch glides exponentially from `from` to `to` with time constant `glide`, plus
// whatever `extra(t, frequency)` adds on top.
template <typename Extra>
Signal Glide(const Envelope& envelope, float gate, double from, double to, float glide, Extra extra) {
    double phase = 0;
    return Play(envelope, gate, [&](float t) {
        const double frequency = to + (from - to) * std::exp(-t / glide);
        phase += frequency / kSampleRate;
        return SineWave().At(phase) + extra(t, frequency);
    });
}

Signal Plain(const Envelope& envelope, float gate, double from, double to, float glide) {
    return Glide(envelope, gate, from, to, glide, [](float, double) { return 0.f; });
}

}  // namespace

Sound ButtonTap(std::size_t frames) {
    Sound clip = Sound::Silence(1, frames);
    // A small wooden "tok": a high tone dropping quickly, a lower body and a breath of noise.
    Add(clip, Plain(Struck(0.0015f, 0.022f, 0.03f), 0.03f, 1150, 760, 0.02f), 0, 1.f);
    Add(clip, Plain(Struck(0.002f, 0.03f, 0.03f), 0.03f, 470, 420, 0.02f), 0, 0.45f);
    Random random(HashText("button"));
    Biquad band(Biquad::Kind::Bandpass, 3200, 1.5);
    Add(clip, Play(Struck(0.0008f, 0.005f, 0.01f), 0.004f, [&](float) { return band.Process(random.Noise()); }), 0,
        0.5f);
    AddRoom(clip, 0.12f, 0.35f);
    return clip;
}

Sound CoinChime(std::size_t frames) {
    Sound clip = Sound::Silence(1, frames);
    const double b5 = NoteFrequency(Midi("B5")), e6 = NoteFrequency(Midi("E6"));
    Add(clip, Bell(Tone{b5, 0.06f, 0.7f}, 3.5, 0.8f), 0, 1.f);
    Add(clip, Bell(Tone{e6, 0.06f, 1.f}, 3.5, 0.9f), 0.075, 1.f);
    // The same strike an octave up, faint: the glint that makes it read as gold.
    Add(clip, Bell(Tone{e6 * 2, 0.04f, 0.25f}, 2.0, 0.6f), 0.075, 1.f);
    // Bright, but with the topmost overtones taken off: a phone speaker turns those into a hiss.
    Apply(Biquad(Biquad::Kind::Lowpass, 9000), clip.channels[0]);
    AddRoom(clip, 0.18f, 0.5f);
    return clip;
}

Sound AlreadyFound(std::size_t frames) {
    Sound clip = Sound::Silence(1, frames);
    const Envelope blip{0.006f, 0.06f, 0.f, 0.05f};
    // Soft and low, a little lower the second time: "we have that one" without scolding.
    const double pitches[] = {NoteFrequency(Midi("E4")), NoteFrequency(Midi("D4"))};
    for (int i = 0; i < 2; ++i) {
        const double f = pitches[i];
        Oscillator octave(SineWave());
        Add(clip, Glide(blip, 0.07f, f * 1.03, f, 0.02f, [&](float, double) { return 0.25f * octave.Next(f * 2); }),
            0.14 * i, 1.f);
    }
    AddRoom(clip, 0.1f, 0.35f);
    return clip;
}

Sound WordFound(std::size_t frames) {
    Sound clip = Sound::Silence(1, frames);
    const int notes[] = {Midi("C5"), Midi("E5"), Midi("G5"), Midi("C6")};
    for (int i = 0; i < 4; ++i) {
        const double f = NoteFrequency(notes[i]);
        const bool last = i == 3;
        const double at = 0.065 * i;
        Add(clip, Mallet(Tone{f, last ? 0.12f : 0.07f, 0.8f + 0.05f * i}), at, 0.8f);
        Add(clip, Bell(Tone{f, 0.04f, 0.6f}, 2.0, 0.6f), at, 0.5f);
    }
    AddRoom(clip, 0.2f, 0.55f);
    return clip;
}

Sound LetterShuffle(std::size_t frames) {
    Sound clip = Sound::Silence(1, frames);
    Random random(HashText("shuffle"));
    const double starts[] = {0.0, 0.105, 0.215, 0.33};
    const float levels[] = {0.8f, 0.65f, 0.75f, 1.f};
    for (int i = 0; i < 4; ++i) {
        const float gate = i == 3 ? 0.07f : 0.045f;
        const float rise = random.Range(0.9f, 1.15f);
        Biquad band(Biquad::Kind::Bandpass, 1000, 1.1);
        std::size_t frame = 0;
        // Each flick is a breath of noise whose colour sweeps upward, like a card brushing past.
        const Signal flick = Play(Envelope{0.02f, 0.04f, 0.f, 0.04f}, gate, [&](float t) {
            if (frame++ % 16 == 0) band.Tune(1000 + 2600 * rise * std::min(t / 0.08f, 1.f), 1.1);
            return band.Process(random.Noise());
        });
        Add(clip, flick, starts[i], levels[i]);
    }
    AddRoom(clip, 0.12f, 0.4f);
    return clip;
}

Sound LetterConnect(std::size_t frames) {
    Sound clip = Sound::Silence(1, frames);
    const double a5 = NoteFrequency(Midi("A5"));
    Oscillator overtone(SineWave());
    // A tiny upward flick of pitch on the strike makes it sound plucked rather than beeped.
    Add(clip,
        Glide(Envelope{0.003f, 0.035f, 0.f, 0.04f}, 0.03f, a5 * 0.94, a5, 0.008f,
              [&](float t, double f) { return 0.2f * std::exp(-t / 0.012f) * overtone.Next(f * 4); }),
        0, 1.f);
    AddRoom(clip, 0.08f, 0.3f);
    return clip;
}

Sound LevelFanfare(std::size_t frames) {
    Sound clip = Sound::Silence(1, frames);
    struct Step {
        int note;
        double at;
        float gate;
    };
    // A triplet pickup up the C major chord, a held fifth, a quick turn, and the tonic.
    const Step melody[] = {{Midi("G4"), 0.0, 0.08f}, {Midi("C5"), 0.1, 0.08f}, {Midi("E5"), 0.2, 0.08f},
                           {Midi("G5"), 0.3, 0.22f}, {Midi("E5"), 0.6, 0.08f}, {Midi("G5"), 0.72, 0.08f},
                           {Midi("C6"), 0.85, 0.55f}};
    for (const Step& step : melody) {
        const double f = NoteFrequency(step.note);
        Add(clip, Brass(Tone{f, step.gate, 0.9f}), step.at, 0.7f);
        Add(clip, Bell(Tone{f, 0.05f, 0.5f}, 2.0, 0.5f), step.at, 0.35f);
    }
    for (const int note : {Midi("C4"), Midi("E4"), Midi("G4")})
        Add(clip, Brass(Tone{NoteFrequency(note), 0.55f, 0.7f}), 0.85, 0.35f);
    Add(clip, Bass(Tone{NoteFrequency(Midi("C3")), 0.55f, 0.9f}), 0.85, 0.5f);
    // Sparkles falling over the final chord.
    const int sparkles[] = {Midi("C6"), Midi("E6"), Midi("G6"), Midi("C7")};
    for (int i = 0; i < 4; ++i)
        Add(clip, Bell(Tone{NoteFrequency(sparkles[i]), 0.04f, 0.5f}, 2.0, 0.7f), 0.9 + 0.07 * i, 0.3f);
    Random random(HashText("ending"));
    Add(clip, Snap(0.6f, random), 0.85, 0.5f);
    AddRoom(clip, 0.25f, 0.7f);
    return clip;
}

Sound FireworkBurst(std::size_t frames) {
    Sound clip = Sound::Silence(1, frames);
    Random random(HashText("fireworks"));

    // The whistle: a thin tone climbing as the rocket rises, with a breath of air around it.
    Biquad air(Biquad::Kind::Bandpass, 800, 6);
    std::size_t frame = 0;
    const Signal whistle = Play(Envelope{0.12f, 1.f, 1.f, 0.05f}, 0.52f, [&, phase = 0.0](float t) mutable {
        const double rise = std::min(t / 0.55f, 1.f);
        const double frequency =
            700 * std::pow(2600.0 / 700.0, rise * (2 - rise)) * (1 + 0.01 * std::sin(kTwoPi * 11 * t));
        phase += frequency / kSampleRate;
        if (frame++ % 16 == 0) air.Tune(frequency, 6);
        return 0.8f * SineWave().At(phase) + 1.2f * air.Process(random.Noise());
    });
    Add(clip, whistle, 0, 0.2f);

    // The burst: a soft low thump of filtered noise and a falling hum, felt more than heard.
    Biquad thump(Biquad::Kind::Lowpass, 600, 0.7);
    frame = 0;
    const Signal boom = Play(Struck(0.004f, 0.18f, 0.3f), 0.12f, [&, phase = 0.0](float t) mutable {
        if (frame++ % 16 == 0) thump.Tune(150 + 450 * std::exp(-t / 0.08f), 0.7);
        phase += (45 + 30 * std::exp(-t / 0.05f)) / kSampleRate;
        return 1.5f * thump.Process(random.Noise()) + 0.6f * SineWave().At(phase);
    });
    Add(clip, boom, 0.6, 0.8f);

    // The crackle: tiny pops, dense at first and thinning out as the sparks fall.
    for (int i = 0; i < 46; ++i) {
        const float u = random.Unit();
        const double at = 0.66 + 0.72 * std::pow(u, 1.6f);
        const float length = random.Range(0.002f, 0.006f);
        Biquad colour(Biquad::Kind::Bandpass, random.Range(2000.f, 6500.f), 1.0);
        const Signal spark = Play(Struck(length * 0.3f, length * 0.4f, length * 0.5f), length * 0.5f,
                                  [&](float) { return colour.Process(random.Noise()); });
        Add(clip, spark, at, random.Range(0.5f, 1.4f) * (1.f - 0.6f * u));
    }
    // And a faint shimmer under the sparks.
    Biquad hiss(Biquad::Kind::Highpass, 4000);
    Add(clip, Play(Struck(0.02f, 0.25f, 0.25f), 0.35f, [&](float) { return hiss.Process(random.Noise()); }), 0.64,
        0.12f);
    AddRoom(clip, 0.3f, 0.7f);
    return clip;
}

Sound BubblePop(std::size_t frames) {
    Sound clip = Sound::Silence(1, frames);
    // A bubble's pop is a very fast upward chirp.
    Add(clip, Plain(Envelope{0.002f, 0.03f, 0.f, 0.04f}, 0.03f, 480, 1400, 0.012f), 0, 1.f);
    Random random(HashText("pop"));
    OnePole soften(3000);
    Add(clip, Play(Struck(0.0008f, 0.002f, 0.004f), 0.003f, [&](float) { return soften.Process(random.Noise()); }), 0,
        0.4f);
    AddRoom(clip, 0.1f, 0.3f);
    return clip;
}

Sound WrongWord(std::size_t frames) {
    Sound clip = Sound::Silence(1, frames);
    // Two rounded notes falling a major third, the second sagging a little further as it fades:
    // a gentle "uh-uh" that says no without a buzzer's sting. Low, with the hollow wave's odd
    // overtones, so that a phone's small speaker still carries it.
    const Envelope soft{0.012f, 0.1f, 0.25f, 0.06f};
    const double first = NoteFrequency(Midi("B3")), second = NoteFrequency(Midi("G3"));
    Oscillator hollow(HollowWave());
    Add(clip, Glide(soft, 0.07f, first * 1.01, first, 0.02f, [&](float, double f) { return 0.6f * hollow.Next(f); }),
        0, 0.9f);
    Oscillator sag(HollowWave());
    Add(clip,
        Glide(soft, 0.12f, second, second * 0.95, 0.12f, [&](float, double f) { return 0.6f * sag.Next(f); }),
        0.14, 1.f);
    // Nothing bright: the no is in the fall, not in a rasp.
    Apply(Biquad(Biquad::Kind::Lowpass, 1800), clip.channels[0]);
    AddRoom(clip, 0.1f, 0.35f);
    return clip;
}

}  // namespace Glimora::Sound
