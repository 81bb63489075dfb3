// The instruments of the game's effects and music. Each renders one note as a mono signal that
// starts and ends on silence; the caller places and pans it.
#pragma once

#include <string_view>

#include "Envelope.h"
#include "Random.h"
#include "Sound.h"

namespace Glimora::Sound {

struct Tone {
    double frequency = 440;
    float gate = 0.25f;    // seconds the key is held; the release rings on after it
    float velocity = 1.f;  // 0..1: louder and brighter
};

// A Rhodes-like electric piano: a soft bell-ish bark on the strike that mellows into a round tone.
Signal ElectricPiano(const Tone& tone);
// A slow, warm bed of detuned saws behind a gently moving low-pass.
Signal Pad(const Tone& tone);
// A struck bell. `ratio` sets the overtones: 3.5 is bright and metallic (coins), 2 sweet (celesta).
Signal Bell(const Tone& tone, double ratio = 3.5, float brightness = 1.f);
// A marimba-like bar: a round fundamental with a quick woody overtone.
Signal Mallet(const Tone& tone);
// A round, plucked bass.
Signal Bass(const Tone& tone);
// A mellow synth brass whose tone opens as it swells, with a late vibrato.
Signal Brass(const Tone& tone);

// Soft drums: a round kick, a shaker tick and a finger snap.
Signal Kick(float velocity);
Signal Shaker(float velocity, Random& random);
Signal Snap(float velocity, Random& random);

// Renders `voice(t)` shaped by `envelope` for a key held `gate` seconds: one sample per frame
// until the release is over. `voice` is called once per frame, in order, so it may keep state.
template <typename Voice>
Signal Play(const Envelope& envelope, float gate, Voice voice) {
    Signal out(FramesFor(envelope.Length(gate)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(SecondsFor(i));
        out[i] = envelope.Level(t, gate) * voice(t);
    }
    return out;
}

// The MIDI number of a note name such as "C4" (60), "F#3" or "Bb5". A bad name does not compile.
consteval int Midi(std::string_view name) {
    constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw "a note name starts with A to G";
    int note = steps[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        note += name[at] == '#' ? 1 : -1;
        ++at;
    }
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') throw "a note name ends with its octave";
    return note + 12 * (name[at] - '0' + 1);
}

}  // namespace Glimora::Sound
