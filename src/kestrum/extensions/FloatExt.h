// Float helpers: float values and arrays back into vectors and colours. Arrays must be long enough.
#pragma once

#include <span>

#include "platform/core/Math.h"

namespace Kestrum::FloatExt {

inline Platform::Vector2 ToVector2(float v) { return {v, v}; }
inline Platform::Vector2 ToVector2(std::span<const float> f) { return {f[0], f[1]}; }
inline Platform::Color ToColor(std::span<const float> f) { return {f[0], f[1], f[2], f[3]}; }

}  // namespace Kestrum::FloatExt
