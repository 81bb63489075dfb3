// The easing curves a tween step can follow; the numbers are stored in scene data and tween records.
#pragma once

namespace Kestrum::Tween {

// The numbers are a data format and never change: the quintic curves sit at 16..18, after the
// circular ones rather than next to the quartic ones. Stored data may hold a number outside this
// list; it eases linearly.
enum class Easing : int {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
    InQuart = 7,
    OutQuart = 8,
    InOutQuart = 9,
    InExpo = 10,
    OutExpo = 11,
    InOutExpo = 12,
    InCirc = 13,
    OutCirc = 14,
    InOutCirc = 15,
    InQuint = 16,
    OutQuint = 17,
    InOutQuint = 18,
    InBounce = 19,
    OutBounce = 20,
    InOutBounce = 21,
    InBack = 22,
    OutBack = 23,
    InOutBack = 24,
};

}  // namespace Kestrum::Tween
