/*
 * Builds flat shapes as pairs of a distance function, negative inside, and a box around the shape.
 * The primitives capture their measurements by value, and the combiners wrap the shapes given to
 * them in a new closure, so a finished drawing is a tree of closures that is walked anew for each
 * sampled point. The boxes are worked out once, when a shape is built, and the union over a list
 * later uses them to skip members. A box too small for its shape would therefore lose parts of a
 * drawing, while one that is too large just costs time.
 */
#include "Geometry.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace Glimora::Art {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

Vec2 Abs(Vec2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }

Bounds RotatedBounds(const Bounds& b, Vec2 pivot, float angle) {
    std::vector<Vec2> corners;
    for (Vec2 corner : {Vec2{b.x0, b.y0}, Vec2{b.x1, b.y0}, Vec2{b.x0, b.y1}, Vec2{b.x1, b.y1}})
        corners.push_back(pivot + Rotated(corner - pivot, angle));
    return Bounds::Of(corners);
}

}  // namespace

Bounds Bounds::Of(const std::vector<Vec2>& points) {
    // Starts inside out so that the first point sets all four sides. An empty list leaves it that
    // way, with x0 greater than x1.
    Bounds b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
             -std::numeric_limits<float>::max()};
    for (Vec2 p : points) {
        b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

Bounds Bounds::Joined(const Bounds& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// Boxes that do not meet give an inverted result, not an empty one at zero: 0..1 and 2..3 yield x0
// = 2 and x1 = 1.
Bounds Bounds::Overlap(const Bounds& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Shape Circle(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return Length(p - centre) - radius; }, Bounds::Around(centre, {radius, radius})};
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
    // A close approximation of the true distance; exact enough for a one-pixel edge.
    return {[=](Vec2 p) {
                const Vec2 q = p - centre;
                // k0 is 1 on the edge and k1 measures how fast k0 changes there, so their quotient
                // turns the ratio back into pixels. With radii 2 and 1 and a point 4 to the right,
                // k0 = 2 and k1 = 1, which gives a distance of 2. Both radii must be nonzero.
                const float k0 = Length({q.x / radii.x, q.y / radii.y});
                const float k1 = Length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
                // At the centre both lengths fall to zero and the division below would fail, so
                // the depth there is the smaller radius.
                if (k1 <= 1e-6f) return -std::min(radii.x, radii.y);
                return k0 * (k0 - 1.f) / k1;
            },
            Bounds::Around(centre, radii)};
}

Shape RoundRect(Vec2 centre, Vec2 half, float radius) {
    // A corner radius cannot exceed the smaller half side; half sides of 10 and 4 with a radius of
    // 6 use 4, which makes a pill.
    radius = std::min({radius, half.x, half.y});
    return {[=](Vec2 p) {
                // Folds the point into one quadrant and measures from the centre of that corner's
                // circle. Half sides 10 and 5 with radius 2 give q = (-8, -3) at the middle:
                // nothing lies outside, the larger value is -3, and taking off the radius leaves
                // -5.
                const Vec2 q = Abs(p - centre) - half + Vec2{radius, radius};
                const Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
                return Length(outside) + std::min(std::max(q.x, q.y), 0.f) - radius;
            },
            Bounds::Around(centre, half)};
}

Shape Rect(float x0, float y0, float x1, float y1) {
    return RoundRect({(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, (y1 - y0) / 2}, 0);
}

Shape Segment(Vec2 a, Vec2 b, float halfWidth) {
    return {[=](Vec2 p) {
                const Vec2 pa = p - a, ba = b - a;
                // Clamping to 0..1 is what makes the ends round, since points past an end measure
                // to that end. When a equals b the division is avoided and the stroke becomes a
                // disc around a.
                const float along = Dot(ba, ba) > 0 ? Clamp01(Dot(pa, ba) / Dot(ba, ba)) : 0.f;
                return Length(pa - ba * along) - halfWidth;
            },
            Bounds::Of({a, b}).Grown(halfWidth)};
}

Shape Polyline(const std::vector<Vec2>& points, float halfWidth) {
    std::vector<Shape> pieces;
    // Neighbouring pieces share an end point, and their round ends fill the joint. With fewer than
    // two points there are no pieces and the result is the empty union.
    for (std::size_t i = 1; i < points.size(); ++i) pieces.push_back(Segment(points[i - 1], points[i], halfWidth));
    return Union(std::move(pieces));
}

Shape Polygon(std::vector<Vec2> points) {
    // The box must be taken before the points are moved away on the next line.
    const Bounds bounds = Bounds::Of(points);
    // Copying a shape copies its closure, so the vertices sit behind a shared pointer and are not
    // duplicated each time. At least one vertex is needed, because the function reads v[0].
    auto shared = std::make_shared<const std::vector<Vec2>>(std::move(points));
    return {[shared](Vec2 p) {
                const std::vector<Vec2>& v = *shared;
                const std::size_t n = v.size();
                float nearest = Dot(p - v[0], p - v[0]);
                float sign = 1.f;
                // j trails i by one and starts at the last vertex, so the first edge handled is
                // the one that closes the outline.
                for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
                    const Vec2 e = v[j] - v[i], w = p - v[i];
                    const Vec2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
                    nearest = std::min(nearest, Dot(b, b));
                    // Counts crossings: an edge that spans the point's height on one side of it
                    // flips the sign, so winding direction does not matter. One end is tested with
                    // >= and the other with <, so a vertex shared by two edges is not counted
                    // twice.
                    const bool above = p.y >= v[i].y, below = p.y<v[j].y, left = e.x * w.y> e.y * w.x;
                    if ((above && below && left) || (!above && !below && !left)) sign = -sign;
                }
                return sign * std::sqrt(nearest);
            },
            bounds};
}

Shape Arc(Vec2 centre, float radius, float halfWidth, float midAngle, float halfSpan) {
    const Vec2 tip{std::sin(halfSpan), std::cos(halfSpan)};
    return {[=](Vec2 p) {
                // Turn the arc's middle to point straight up (-y), then fold it onto one side.
                Vec2 q = Rotated(p - centre, -midAngle);
                q = {std::fabs(q.x), -q.y};
                // Past the arc's end the nearest part is the cap around the tip; otherwise it is
                // the circle itself. The comparison checks whether the folded point's angle from
                // the middle exceeds halfSpan.
                const float d = tip.y * q.x > tip.x * q.y ? Length(q - tip * radius) : std::fabs(Length(q) - radius);
                return d - halfWidth;
            },
            Bounds::Around(centre, {radius + halfWidth, radius + halfWidth})};
}

Shape BelowCurve(float x0, float x1, std::function<float(float)> top, float bottom) {
    float highest = bottom;
    // y grows downwards, so the smallest sample is the highest crest. The box adds two pixels
    // above it as room for crests that fall between the 513 samples.
    for (int i = 0; i <= 512; ++i) highest = std::min(highest, top(x0 + (x1 - x0) * static_cast<float>(i) / 512.f));
    return {[=](Vec2 p) {
                const float x = std::clamp(p.x, x0, x1);
                // The slope is measured over one pixel around x, so `top` is also called half a
                // pixel beyond x0 and x1 and must cope with that.
                const float slope = (top(x + 0.5f) - top(x - 0.5f));
                // Dividing by this root turns the vertical gap into the distance to the tangent: a
                // gap of 5 on a slope of 0.75 becomes 5 / 1.25 = 4.
                const float toCurve = (top(x) - p.y) / std::sqrt(1.f + slope * slope);
                return std::max({toCurve, p.y - bottom, x0 - p.x, p.x - x1});
            },
            {x0, highest - 2.f, x1, bottom}};
}

Shape Sweep(Vec2 from, Vec2 bend, Vec2 to, const std::function<float(float)>& halfWidth, int steps) {
    std::vector<Vec2> left, right;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps), u = 1 - t;
        const Vec2 p = from * (u * u) + bend * (2 * u * t) + to * (t * t);
        const Vec2 ahead = (bend - from) * (2 * u) + (to - bend) * (2 * t);
        // The tangent vanishes at an end where `bend` coincides with it. The floor prevents a
        // division by zero, and the outline then pinches to the curve at that step.
        const float length = std::max(Length(ahead), 1e-4f);
        const Vec2 normal{-ahead.y / length, ahead.x / length};
        const float half = halfWidth(t);
        left.push_back(p + normal * half);
        right.push_back(p - normal * half);
    }
    // The right side is appended backwards so that the outline runs out along one side and back
    // along the other without crossing itself.
    left.insert(left.end(), right.rbegin(), right.rend());
    return Polygon(std::move(left));
}

Shape BelowRidge(std::vector<Vec2> ridge, float bottom) {
    Bounds bounds = Bounds::Of(ridge);
    bounds.y1 = bottom;
    auto shared = std::make_shared<const std::vector<Vec2>>(std::move(ridge));
    return {[shared, bottom](Vec2 p) {
                const std::vector<Vec2>& v = *shared;
                // `top` starts at the last point's height, which serves points to the right of the
                // ridge; those to the left get the first point's height after the loop. The ridge
                // must hold at least one point.
                float nearest = 1e9f, top = v.back().y;
                for (std::size_t i = 1; i < v.size(); ++i) {
                    const Vec2 a = v[i - 1], b = v[i];
                    // Finds the ridge's height above or below the point. From (0, 10) to (4, 2),
                    // an x of 1 gives 8; a vertical step takes its upper end.
                    if (p.x >= a.x && p.x <= b.x)
                        top = b.x > a.x ? a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x) : std::min(a.y, b.y);
                    // Segments wholly farther away sideways than the nearest so far cannot be nearer.
                    if (std::min(a.x, b.x) - p.x > nearest || p.x - std::max(a.x, b.x) > nearest) continue;
                    const Vec2 pa = p - a, ba = b - a;
                    const float along = Clamp01(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-6f));
                    nearest = std::min(nearest, Length(pa - ba * along));
                }
                if (p.x < v.front().x) top = v.front().y;
                const float d = p.y > top ? -nearest : nearest;
                return std::max(d, p.y - bottom);
            },
            bounds};
}

std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate at equal angles, beginning with an outer one straight
        // up when rotation is 0. Five points make ten corners, 36 degrees apart.
        const float angle = rotation + kPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back(centre + Vec2{std::sin(angle) * r, -std::cos(angle) * r});
    }
    return v;
}

Shape Union(const Shape& a, const Shape& b) {
    return {[a, b](Vec2 p) { return std::min(a(p), b(p)); }, a.bounds.Joined(b.bounds)};
}

Shape Union(std::vector<Shape> shapes) {
    if (shapes.empty()) return {[](Vec2) { return 1e9f; }, {0, 0, 0, 0}};
    // Starts from the first member's box because a default box would pull the origin into the
    // result.
    Bounds bounds = shapes[0].bounds;
    for (const Shape& s : shapes) bounds = bounds.Joined(s.bounds);
    auto shared = std::make_shared<const std::vector<Shape>>(std::move(shapes));
    return {[shared](Vec2 p) {
                float d = 1e9f;
                for (const Shape& s : *shared) {
                    // A member whose box is farther than the best distance so far cannot be nearer.
                    const Bounds& b = s.bounds;
                    // The largest overshoot past a side never exceeds the real distance to the
                    // box, so skipping on it cannot change the result.
                    const float gap = std::max({b.x0 - p.x, p.x - b.x1, b.y0 - p.y, p.y - b.y1});
                    if (gap > d) continue;
                    d = std::min(d, s(p));
                }
                return d;
            },
            bounds};
}

Shape Intersect(const Shape& a, const Shape& b) {
    return {[a, b](Vec2 p) { return std::max(a(p), b(p)); }, a.bounds.Overlap(b.bounds)};
}

Shape Subtract(const Shape& from, const Shape& cut) {
    // Negating a distance swaps inside and outside. The box stays that of `from`, since cutting
    // cannot enlarge it.
    return {[from, cut](Vec2 p) { return std::max(from(p), -cut(p)); }, from.bounds};
}

Shape Grow(const Shape& shape, float by) {
    // A negative `by` keeps the old box, which still holds the smaller shape.
    return {[shape, by](Vec2 p) { return shape(p) - by; }, shape.bounds.Grown(std::max(by, 0.f))};
}

Shape Outline(const Shape& shape, float halfWidth) {
    return {[shape, halfWidth](Vec2 p) { return std::fabs(shape(p)) - halfWidth; }, shape.bounds.Grown(halfWidth)};
}

Shape Move(const Shape& shape, Vec2 by) {
    return {[shape, by](Vec2 p) { return shape(p - by); }, shape.bounds.Moved(by)};
}

Shape Rotate(const Shape& shape, Vec2 pivot, float angle) {
    // The sampled point is turned the opposite way and looked up in the unturned shape, just as
    // Move samples at p - by.
    return {[shape, pivot, angle](Vec2 p) { return shape(pivot + Rotated(p - pivot, -angle)); },
            RotatedBounds(shape.bounds, pivot, angle)};
}

Shape MirrorY(const Shape& shape, float axis) {
    const Bounds b = shape.bounds;
    return {[shape, axis](Vec2 p) {
                // Mirroring swaps upper and lower sides, so the box's new y0 comes from the old
                // y1: about an axis of 100, 80..90 becomes 110..120.
                return shape({p.x, 2 * axis - p.y});
            },
            {b.x0, 2 * axis - b.y1, b.x1, 2 * axis - b.y0}};
}

}  // namespace Glimora::Art
