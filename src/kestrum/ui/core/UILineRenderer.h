// A thick polyline through points in the element's own space, optionally smoothed into a curve,
// drawn through the object's mesh graphic.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {
class MeshGraphic;
}

namespace Kestrum::UI {

class UILineRenderer : public Platform::ComponentOf<UILineRenderer> {
public:
    // Spacing, in element units, of the samples of a smoothed line.
    static constexpr float kSampleSpacing = 3.0f;
    // Joins bent by no more than this (30 degrees) keep their plain bevel.
    static constexpr float kMinBevelNiceJoin = 0.5235988f;

    explicit UILineRenderer(float thickness = 2.0f) : m_thickness(thickness) {}

    // Replaces the line; with isBezier the points are smoothed into a curve through them.
    void RenderLine(std::span<const Platform::Vector2> points, bool isBezier);
    // Leaves only the first point, which draws nothing; a line without points stays as it is.
    void ClearLines();

    // The line as drawn (smoothed already); none before the first RenderLine.
    const std::optional<std::vector<Platform::Vector2>>& Points() const { return m_points; }
    float Thickness() const { return m_thickness; }
    void SetThickness(float thickness);
    Platform::Color Color() const { return m_color; }
    void SetColor(Platform::Color color);

    // Rebuilds the object's mesh graphic (added when missing) from the points.
    void RebuildMesh();
    void Awake() override;

    // The smoothed polyline: every point, with curve samples about kSampleSpacing apart between
    // neighbours that are at least twice that far apart.
    static std::vector<Platform::Vector2> Smooth(std::span<const Platform::Vector2> points);

private:
    Platform::MeshGraphic& Mesh();

    float m_thickness;
    Platform::Color m_color = Platform::Color::White();
    std::optional<std::vector<Platform::Vector2>> m_points;
};

}  // namespace Kestrum::UI
