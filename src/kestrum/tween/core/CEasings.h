// Easing curves: map a step's normalised time to its normalised progress, in single precision.
#pragma once

#include "kestrum/tween/core/Easing.h"

namespace Kestrum::Tween {

// True when a and b differ by less than a millionth of the larger magnitude; near zero the
// tolerance bottoms out at a few subnormals, so only values practically equal to 0 match 0.
bool Approximately(float a, float b);

// None of the curves clamp: the Back curves leave [0, 1] on purpose and inputs outside [0, 1] go
// through the same formulas (the circular ones then give NaN). The tween core clamps what it uses.
class CEasings {
public:
    // Linear and any number outside the list (negative ones too) give t back unchanged.
    static float GetEasing(float t, Easing easeType);
};

class Quadratic {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

class Cubic {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

class Quartic {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

class Quintic {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

// The ends are pinned so the curves reach exactly 0 and 1 (2^-10 would otherwise remain).
class Exponential {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

class Circular {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

class Bounce {
public:
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

class Back {
public:
    // The overshoot of In and Out.
    static constexpr float s = 1.70158f;
    // The overshoot of InOut, larger because each half covers only half the distance.
    static constexpr float s2 = s * 1.525f;

    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

}  // namespace Kestrum::Tween
