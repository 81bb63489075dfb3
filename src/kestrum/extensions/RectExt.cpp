/*
 * Tests two centre-based rectangles for overlap by comparing edges that lie half a size from each
 * centre.
 */
#include "kestrum/extensions/RectExt.h"

namespace Kestrum::RectExt {

bool Intersects(const Platform::Rect& r1, const Platform::Rect& r2) {
    const float halfWidth1 = r1.width / 2.0f;
    const float halfHeight1 = r1.height / 2.0f;
    const float halfWidth2 = r2.width / 2.0f;
    const float halfHeight2 = r2.height / 2.0f;
    // Widths of 2 at x 0 and x 2 meet at 1 >= 1, which counts.
    return r1.y + halfHeight1 >= r2.y - halfHeight2 && r1.x + halfWidth1 >= r2.x - halfWidth2 &&
           r1.x - halfWidth1 <= r2.x + halfWidth2 && r1.y - halfHeight1 <= r2.y + halfHeight2;
}

}  // namespace Kestrum::RectExt
