// Straight-alpha colours in floats, and the few ways the art mixes them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Glimora::Art {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// 0xRRGGBB, the way a designer writes a colour.
constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1.f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
            static_cast<float>(rgb & 0xff) / 255.f, alpha};
}

inline Rgba Mix(Rgba from, Rgba to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

inline Rgba WithAlpha(Rgba colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

// Towards white or black, keeping the alpha.
inline Rgba Lighter(Rgba colour, float t) { return Mix(colour, {1, 1, 1, colour.a}, t); }
inline Rgba Darker(Rgba colour, float t) { return Mix(colour, {0, 0, 0, colour.a}, t); }

// Hue in turns (0..1), so palettes can be rotated per stage.
inline Rgba Hsv(float hue, float saturation, float value, float alpha = 1.f) {
    hue = hue - std::floor(hue);
    const float h = hue * 6.f;
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
    switch (sector) {
        case 0:
            return {value, t, p, alpha};
        case 1:
            return {q, value, p, alpha};
        case 2:
            return {p, value, t, alpha};
        case 3:
            return {p, q, value, alpha};
        case 4:
            return {t, p, value, alpha};
        default:
            return {value, p, q, alpha};
    }
}

}  // namespace Glimora::Art
