// The music: a small score of parts and notes, the loop renderer that plays it, and the two tunes.
#pragma once

#include <cstdint>
#include <vector>

#include "Reverb.h"
#include "Sound.h"

namespace Glimora::Sound {

struct ScoreNote {
    double beat = 0;   // when the note starts, counted from the loop's downbeat
    double beats = 1;  // how long the key is held
    int note = 60;     // MIDI number; the drums ignore it
    float velocity = 1.f;
};

enum class Instrument { ElectricPiano, Pad, Bell, Mallet, Bass, Kick, Shaker, Snap };

struct Part {
    Instrument instrument = Instrument::ElectricPiano;
    std::vector<ScoreNote> notes;
    float gain = 1.f;
    float pan = 0.f;         // -1 left .. 1 right
    float reverbSend = 0.f;  // how much of the part goes into the room
    float echoSend = 0.f;    // and into the echo
};

struct Tune {
    int beatsPerMinute = 100;
    int beatsPerBar = 4;
    int bars = 8;
    std::vector<Part> parts;
    ReverbSettings reverb;
    EchoSettings echo;
    std::uint64_t seed = 0;  // for the drums' noise

    double SecondsPerBeat() const { return 60.0 / beatsPerMinute; }
    // A whole number of bars, so that the loop's end is a downbeat away from its beginning.
    std::size_t Frames() const { return FramesFor(SecondsPerBeat() * beatsPerBar * bars); }
    double Seconds() const { return SecondsFor(Frames()); }
};

// Plays the tune round: every note, echo and reverb tail that passes the end of the loop rings on
// into its beginning, so the loop repeats without a seam. Stereo, not yet normalised.
Sound RenderLoop(const Tune& tune);

// The menu's tune: slow and dreamy, electric piano arpeggios under a bell melody.
Tune MenuTune();
// The puzzle's tune: brighter and bouncier, piano stabs, a marimba melody, light drums.
Tune GameTune();

}  // namespace Glimora::Sound
