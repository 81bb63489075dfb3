// Colour helpers: hex text to colour and back, and colours as float arrays for the tweens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace Kestrum::ColorExt {

// Eight upper-case hex digits in the order r, g, b, a.
std::string ColorToHex(Platform::Color32 color);
// Accepts "RRGGBB" or "RRGGBBAA", with any "0x" and "#" removed first; alpha is opaque unless
// exactly eight digits remain. Characters that are not hex digits read as 0.
Platform::Color HexToColor(std::string_view hex);
// The hex colour with its alpha replaced, as eight hex digits.
std::string ColorWithNewAlpha(std::string_view hex, float alpha);
std::vector<float> ToFloats(Platform::Color col);

}  // namespace Kestrum::ColorExt
