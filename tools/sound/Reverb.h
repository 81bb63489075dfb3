// Room and echo: the effects that give clips a little space around them.
#pragma once

#include "Sound.h"

namespace Glimora::Sound {

struct ReverbSettings {
    float roomSize = 0.75f;   // 0..1, how long the room rings
    float damping = 0.45f;    // 0..1, how fast the highs die away in it
    float width = 1.f;        // 0 mono .. 1 full stereo spread
    float preDelay = 0.012f;  // seconds before the first reflection
};

// The reverberation of `send` alone (no dry signal), with the same channels and length.
// A mono room for one channel, a stereo room for two.
Sound ReverbOf(const Sound& send, const ReverbSettings& settings, Tail tail);

struct EchoSettings {
    float delay = 0.25f;     // seconds between repeats
    float feedback = 0.35f;  // each repeat's level relative to the one before
    float tone = 3500.f;     // repeats pass through a low-pass at this frequency, so they darken
    bool pingPong = true;    // on two channels, repeats alternate between left and right
};

// The repeats of `send` alone (no dry signal), with the same channels and length.
Sound EchoOf(const Sound& send, const EchoSettings& settings, Tail tail);

}  // namespace Glimora::Sound
