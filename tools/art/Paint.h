// What fills a shape: a flat colour or a gradient, as a colour for every point.
#pragma once

#include <functional>
#include <vector>

#include "Color.h"
#include "Geometry.h"

namespace Glimora::Art {

struct Stop {
    float at = 0;
    Rgba colour;
};

class Paint {
public:
    Paint(Rgba solid) : m_solid(solid) {}  // NOLINT: a colour is the commonest paint
    explicit Paint(std::function<Rgba(Vec2)> colourAt) : m_colourAt(std::move(colourAt)) {}

    Rgba operator()(Vec2 p) const { return m_colourAt ? m_colourAt(p) : m_solid; }

private:
    Rgba m_solid;
    std::function<Rgba(Vec2)> m_colourAt;
};

Rgba ColourAt(const std::vector<Stop>& stops, float t);
Paint Linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
Paint Linear(Vec2 from, Vec2 to, Rgba start, Rgba end);
Paint Vertical(float top, float bottom, Rgba start, Rgba end);
Paint Radial(Vec2 centre, float radius, std::vector<Stop> stops);

}  // namespace Glimora::Art
