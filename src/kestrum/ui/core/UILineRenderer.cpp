/*
 * Draws a polyline as a mesh of quads, one for each segment plus one filling each bend. RenderLine
 * stores the points, smoothed on request, and RebuildMesh turns them into quads; the thickness and
 * colour setters rebuild from the same stored points. Joins are shaped in place on neighbouring
 * quads, so each quad is added to the mesh only after both its ends are final.
 */
#include "kestrum/ui/core/UILineRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kestrum/ui/utils/KeyedCurve.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/MeshGraphic.h"

namespace Kestrum::UI {

using Platform::Vector2;

namespace {

// Corners in order: start − offset, start + offset, end + offset, end − offset.
using Quad = std::array<Vector2, 4>;

// The offset is the segment turned a quarter left, at half the thickness. From (0, 0) to (10, 0)
// with thickness 2 the corners are (0, -1), (0, 1), (10, 1) and (10, -1). Coinciding points give a
// zero offset and a quad without area.
Quad SegmentQuad(Vector2 a, Vector2 b, float thickness) {
    const float length = (b - a).Length();
    const Vector2 normal = length > 0.00001f ? Vector2(a.y - b.y, b.x - a.x) / length : Vector2();
    const Vector2 offset = normal * (thickness / 2.0f);
    return {a - offset, a + offset, b + offset, b - offset};
}

Vector2 Normalised(Vector2 v) {
    const float length = v.Length();
    return length > 0.00001f ? v / length : Vector2();
}

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

float UnsignedAngle(Vector2 a, Vector2 b) {
    const float lengths = a.Length() * b.Length();
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN, hence the clamp.
    return std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f));
}

// Closes the inner side of the bend between quad and next when the bend leaves room for it.
void ShapeJoin(Quad& quad, Quad& next, float thickness) {
    // Both vectors point away from the joint, so a straight continuation gives an angle of pi and
    // a full reversal gives 0.
    const Vector2 back = quad[1] - quad[2];
    const Vector2 ahead = next[2] - next[1];
    const float angle = UnsignedAngle(back, ahead);
    const Vector2 backDirection = Normalised(back);
    const float sign = Cross(backDirection, Normalised(ahead)) >= 0.0f ? 1.0f : -1.0f;
    // Distance from the joint, along the segment, at which the inner edges meet: thickness 2 and a
    // right angle give 1. It must stay under half of both segments, or the corner could run past
    // the room they have. The negated test also rejects a NaN.
    const float miter = thickness / (2.0f * std::tan(angle / 2.0f));
    if (!(miter < back.Length() / 2.0f && angle > UILineRenderer::kMinBevelNiceJoin && miter < ahead.Length() / 2.0f))
        return;
    // A negative sign is a left turn, with the inner side at start + offset. Going (0, 0), (10,
    // 0), (10, 10) with thickness 2, the corners (10, 1) and (9, 0) both become (9, 1).
    if (sign < 0.0f) {
        const Vector2 inner = quad[2] - backDirection * miter * sign;
        quad[2] = inner;
        next[1] = inner;
    } else {
        const Vector2 inner = quad[3] + backDirection * miter * sign;
        quad[3] = inner;
        next[0] = inner;
    }
}

}  // namespace

void UILineRenderer::RenderLine(std::span<const Vector2> points, bool isBezier) {
    m_points = isBezier ? Smooth(points) : std::vector<Vector2>(points.begin(), points.end());
    RebuildMesh();
}

void UILineRenderer::ClearLines() {
    if (!m_points || m_points->empty()) return;
    const Vector2 first = m_points->front();
    // One point is kept, too few for a segment, so the rebuild leaves the mesh empty.
    RenderLine(std::span<const Vector2>(&first, 1), false);
}

void UILineRenderer::SetThickness(float thickness) {
    m_thickness = thickness;
    RebuildMesh();
}

void UILineRenderer::SetColor(Platform::Color color) {
    m_color = color;
    RebuildMesh();
}

void UILineRenderer::Awake() { RebuildMesh(); }

Platform::MeshGraphic& UILineRenderer::Mesh() {
    if (auto* mesh = Owner().GetComponent<Platform::MeshGraphic>()) return *mesh;
    return Owner().AddComponent<Platform::MeshGraphic>();
}

void UILineRenderer::RebuildMesh() {
    Platform::MeshGraphic& mesh = Mesh();
    mesh.Clear();
    // The mesh is already cleared here, so too few points erase the old line. The check also keeps
    // size() - 1 below from wrapping round on an empty list.
    if (!m_points || m_points->size() < 2) return;
    const std::vector<Vector2>& points = *m_points;
    std::vector<Quad> quads;
    quads.reserve(points.size() - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) quads.push_back(SegmentQuad(points[i], points[i + 1], m_thickness));
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (i + 1 < quads.size()) {
            // Must come before both AddQuad calls: it moves the end corners of this quad and the
            // start corners of the next.
            ShapeJoin(quads[i], quads[i + 1], m_thickness);
            // The bevel that fills the outer side of the bend.
            mesh.AddQuad(quads[i][2], quads[i][3], quads[i + 1][0], quads[i + 1][1], m_color);
        }
        mesh.AddQuad(quads[i][0], quads[i][1], quads[i][2], quads[i][3], m_color);
    }
}

std::vector<Vector2> UILineRenderer::Smooth(std::span<const Vector2> points) {
    KeyedCurve xCurve;
    KeyedCurve yCurve;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The point index serves as curve time, so 2.5 lies midway between the keys of points 2
        // and 3.
        xCurve.AddKey(static_cast<float>(i), points[i].x);
        yCurve.AddKey(static_cast<float>(i), points[i].y);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        xCurve.SmoothTangents(i, 0.0f);
        yCurve.SmoothTangents(i, 0.0f);
    }
    std::vector<Vector2> smoothed;
    for (std::size_t i = 0; i < points.size(); ++i) {
        smoothed.push_back(points[i]);
        if (i + 1 == points.size()) break;
        // A gap of 3.7 spacings gives count 3 and two extra samples, at one and two thirds of the
        // way in curve time. Gaps under two spacings get none.
        const int count = static_cast<int>((points[i + 1] - points[i]).Length() / kSampleSpacing);
        for (int k = 1; k < count; ++k) {
            const float t = static_cast<float>(i) + static_cast<float>(k) / static_cast<float>(count);
            smoothed.emplace_back(xCurve.Evaluate(t), yCurve.Evaluate(t));
        }
    }
    return smoothed;
}

}  // namespace Kestrum::UI
