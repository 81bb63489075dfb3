/*
 * Turns a list of colour stops into paints that compute a colour for each point asked. Linear
 * projects the point onto an axis and Radial measures its distance from a centre; both pass the
 * resulting fraction to ColourAt, which needs stops in ascending order and clamps outside them.
 */
#include "Paint.h"

#include <algorithm>
#include <memory>

namespace Glimora::Art {

Rgba ColourAt(const std::vector<Stop>& stops, float t) {
    if (stops.empty()) return {};
    if (t <= stops.front().at) return stops.front().colour;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            const float local = span > 0 ? (t - stops[i - 1].at) / span : 1.f;
            // Smoothed so that bands between stops do not show a visible crease.
            const float eased = local * local * (3.f - 2.f * local);
            // Averaging the smooth and the straight fraction softens the curve: a quarter of the
            // way between two stops, eased is 0.156 and the mix uses 0.203.
            return Mix(stops[i - 1].colour, stops[i].colour, eased * 0.5f + local * 0.5f);
        }
    }
    return stops.back().colour;
}

Paint Linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
    const Vec2 axis = to - from;
    const float lengthSquared = std::max(Dot(axis, axis), 1e-6f);
    auto shared = std::make_shared<const std::vector<Stop>>(std::move(stops));
    return Paint([=](Vec2 p) { return ColourAt(*shared, Dot(p - from, axis) / lengthSquared); });
}

Paint Linear(Vec2 from, Vec2 to, Rgba start, Rgba end) { return Linear(from, to, {{0, start}, {1, end}}); }

Paint Vertical(float top, float bottom, Rgba start, Rgba end) { return Linear({0, top}, {0, bottom}, start, end); }

Paint Radial(Vec2 centre, float radius, std::vector<Stop> stops) {
    auto shared = std::make_shared<const std::vector<Stop>>(std::move(stops));
    return Paint([=](Vec2 p) { return ColourAt(*shared, Length(p - centre) / radius); });
}

}  // namespace Glimora::Art
