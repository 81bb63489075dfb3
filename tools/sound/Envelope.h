// The loudness shape of a note: attack, decay to a sustain level, release once the key lets go.
#pragma once

namespace Glimora::Sound {

// Every stage is a smooth curve and the level is exactly zero at the first sample and once the
// release is over, so a note never clicks in or out. Times are in seconds.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;  // time constant of the fall from the peak towards `sustain`
    float sustain = 0.f;
    float release = 0.05f;

    // The level at time `t` after the key went down, for a key held `gate` seconds.
    float Level(float t, float gate) const;
    // How long a note held `gate` seconds sounds in all, release included.
    float Length(float gate) const { return gate + release; }

private:
    float HeldLevel(float t) const;
};

// A struck sound (bell, pluck, drum): no sustain, so only the attack, the fall and the final
// release shape it.
inline Envelope Struck(float attack, float decay, float release) { return Envelope{attack, decay, 0.f, release}; }

}  // namespace Glimora::Sound
