// Rectangle helpers for rectangles whose (x, y) is the centre, as element rectangles are read.
#pragma once

#include "platform/core/Math.h"

namespace Kestrum::RectExt {

// Overlap of two centre-based rectangles; touching edges count as overlapping.
bool Intersects(const Platform::Rect& r1, const Platform::Rect& r2);

}  // namespace Kestrum::RectExt
