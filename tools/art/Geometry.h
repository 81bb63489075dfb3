// Shapes as signed distance fields (pixels, negative inside) with a box that holds each of them.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

namespace Glimora::Art {

struct Vec2 {
    float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
// Rotation by `angle` radians; with y pointing down a positive angle turns clockwise on screen.
inline Vec2 Rotated(Vec2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

constexpr float kPi = 3.14159265358979f;

struct Bounds {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static Bounds Around(Vec2 centre, Vec2 half) {
        return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
    }
    static Bounds Of(const std::vector<Vec2>& points);
    Bounds Grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    Bounds Moved(Vec2 by) const { return {x0 + by.x, y0 + by.y, x1 + by.x, y1 + by.y}; }
    Bounds Joined(const Bounds& other) const;
    Bounds Overlap(const Bounds& other) const;
};

struct Shape {
    std::function<float(Vec2)> distance;
    Bounds bounds;

    float operator()(Vec2 p) const { return distance(p); }
};

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, Vec2 radii);
Shape RoundRect(Vec2 centre, Vec2 half, float radius);
Shape Rect(float x0, float y0, float x1, float y1);
// A stroke from a to b with round ends.
Shape Segment(Vec2 a, Vec2 b, float halfWidth);
// A stroke through the points with round joins.
Shape Polyline(const std::vector<Vec2>& points, float halfWidth);
Shape Polygon(std::vector<Vec2> points);
// A round-capped stroke along a circle, centred on the direction `midAngle` (0 = up, clockwise).
Shape Arc(Vec2 centre, float radius, float halfWidth, float midAngle, float halfSpan);
// The region below the curve `top(x)` and above `bottom`, between x0 and x1: hills, waves, ground.
Shape BelowCurve(float x0, float x1, std::function<float(float)> top, float bottom);
// A stroke along the quadratic curve from -> bend -> to whose half width follows `halfWidth(t)`:
// trunks, leaves, fronds.
Shape Sweep(Vec2 from, Vec2 bend, Vec2 to, const std::function<float(float)>& halfWidth, int steps = 14);
// The region below a line through the points (sorted by x) and above `bottom`: ridges of
// mountains and rock, whose sharp corners a smooth curve would round off.
Shape BelowRidge(std::vector<Vec2> ridge, float bottom);
std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int points, float rotation = 0);

Shape Union(const Shape& a, const Shape& b);
Shape Union(std::vector<Shape> shapes);
Shape Intersect(const Shape& a, const Shape& b);
Shape Subtract(const Shape& from, const Shape& cut);
// Positive grows the shape outwards, negative shrinks it; growing a shrunk shape rounds its corners.
Shape Grow(const Shape& shape, float by);
// A band of `halfWidth` on both sides of the shape's edge.
Shape Outline(const Shape& shape, float halfWidth);
Shape Move(const Shape& shape, Vec2 by);
Shape Rotate(const Shape& shape, Vec2 pivot, float angle);
// Upside down about the line y = axis: reflections in water.
Shape MirrorY(const Shape& shape, float axis);

}  // namespace Glimora::Art
