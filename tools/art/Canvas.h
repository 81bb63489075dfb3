// An RGBA picture being painted: shapes filled with anti-aliased edges, layers, PNG output.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "Color.h"
#include "Geometry.h"
#include "Paint.h"

namespace Glimora::Art {

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Centre() const { return {static_cast<float>(m_width) / 2, static_cast<float>(m_height) / 2}; }

    // Paints where the shape covers each pixel. The edge ramps over `feather` pixels: 1 is a
    // crisp anti-aliased edge, more is a soft one (shadows and glows).
    void Fill(const Shape& shape, const Paint& paint, float opacity = 1.f, float feather = 1.f);
    // Puts `layer` over this picture, shifted by whole pixels.
    void Draw(const Canvas& layer, float opacity = 1.f, int dx = 0, int dy = 0);
    // Keeps only what lies inside the shape.
    void ClipTo(const Shape& shape);

    // Straight alpha, for tests and checks.
    Rgba Pixel(int x, int y) const;
    // 8-bit straight RGBA. Transparent pixels take their neighbours' colour so that filtering
    // in the game does not pull a dark fringe into the edges.
    std::vector<std::uint8_t> ToRgba8() const;
    bool WritePng(const std::filesystem::path& file) const;

private:
    int m_width, m_height;
    std::vector<Rgba> m_pixels;  // premultiplied
};

// The fraction of a pixel that a shape covers, from its distance to the pixel's centre.
float Coverage(float distance, float feather);

}  // namespace Glimora::Art
