// 2D vector helpers: vectors as float arrays for the tweens, and per-component clamping.
#pragma once

#include <vector>

#include "kestrum/extensions/MathExtensions.h"
#include "platform/core/Math.h"

namespace Kestrum::Vector2Ext {

inline std::vector<float> ToFloats(Platform::Vector2 v) { return {v.x, v.y}; }

inline Platform::Vector2 ClampVec2(Platform::Vector2 v, Platform::Vector2 min, Platform::Vector2 max) {
    return {MathExtensions::Clamp(v.x, min.x, max.x), MathExtensions::Clamp(v.y, min.y, max.y)};
}

}  // namespace Kestrum::Vector2Ext
