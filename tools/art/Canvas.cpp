/*
 * Paints shapes, given as signed distances that are negative inside, onto a grid of float pixels
 * and exports the result as 8-bit RGBA. Pixels are stored with colour already multiplied by alpha,
 * so Fill and Draw share one blending step, and scaling four channels fades a pixel. Pixel and
 * ToRgba8 divide the alpha out again for the caller. Calls take effect in order: later paint
 * covers earlier paint, and ClipTo cuts only what is already there.
 */
#include "Canvas.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace Glimora::Art {

namespace {

Rgba Premultiplied(Rgba c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// Both colours must be premultiplied. Half-transparent red (0.5, 0, 0, 0.5) over opaque blue keeps
// half the blue and gives (0.5, 0, 0.5, 1).
void Over(Rgba& dst, Rgba src) {
    const float keep = 1.f - src.a;
    dst = {src.r + dst.r * keep, src.g + dst.g * keep, src.b + dst.b * keep, src.a + dst.a * keep};
}

// Adding 0.5 before the cast rounds to the nearest step instead of down.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

// Turns a distance into a share from 0 to 1. Up to feather 1 the ramp is linear and one pixel
// wide: -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0. A wider feather uses a smooth curve: at feather
// 4, distance 1 gives t = 0.25 and a coverage of about 0.16.
float Coverage(float distance, float feather) {
    if (feather <= 1.f) return std::clamp(0.5f - distance, 0.f, 1.f);
    const float t = std::clamp(0.5f - distance / feather, 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity, float feather) {
    const Bounds b = shape.bounds.Grown(std::max(feather, 1.f) + 1.f);
    // The ranges exclude their upper end and are clamped to the canvas, so a shape wholly outside
    // gives empty loops.
    const int x0 = std::clamp(static_cast<int>(std::floor(b.x0)), 0, m_width);
    const int x1 = std::clamp(static_cast<int>(std::ceil(b.x1)), 0, m_width);
    const int y0 = std::clamp(static_cast<int>(std::floor(b.y0)), 0, m_height);
    const int y1 = std::clamp(static_cast<int>(std::ceil(b.y1)), 0, m_height);
    // Distances change by at most one pixel per pixel, so one sample at a block's middle tells
    // whether the whole block lies clear inside or outside the edge ramp.
    constexpr int kBlock = 8;
    // Half the diagonal of a block, plus half the ramp, plus one pixel to spare: 5.66 + 0.5 + 1 =
    // 7.16 without a wide feather. A larger kBlock raises it too.
    const float settled = kBlock * 0.7072f + std::max(feather, 1.f) / 2 + 1.f;
    for (int by = y0; by < y1; by += kBlock) {
        for (int bx = x0; bx < x1; bx += kBlock) {
            const int ex = std::min(bx + kBlock, x1), ey = std::min(by + kBlock, y1);
            const float middle = shape({static_cast<float>(bx + ex) / 2, static_cast<float>(by + ey) / 2});
            if (middle > settled) continue;
            const bool inside = middle < -settled;
            for (int y = by; y < ey; ++y) {
                for (int x = bx; x < ex; ++x) {
                    const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                    const float cover = (inside ? 1.f : Coverage(shape(p), feather)) * opacity;
                    if (cover <= 0.f) continue;
                    Rgba colour = paint(p);
                    // The paint's colour is not premultiplied yet, so coverage scales the alpha
                    // alone and Premultiplied then applies it to the colour.
                    colour.a *= cover;
                    Over(m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                                  static_cast<std::size_t>(x)],
                         Premultiplied(colour));
                }
            }
        }
    }
}

void Canvas::Draw(const Canvas& layer, float opacity, int dx, int dy) {
    for (int y = 0; y < layer.m_height; ++y) {
        const int ty = y + dy;
        if (ty < 0 || ty >= m_height) continue;
        for (int x = 0; x < layer.m_width; ++x) {
            const int tx = x + dx;
            if (tx < 0 || tx >= m_width) continue;
            Rgba src = layer.m_pixels[static_cast<std::size_t>(y * layer.m_width + x)];
            // Layer pixels are premultiplied, so opacity has to scale the colour channels along
            // with alpha.
            src = {src.r * opacity, src.g * opacity, src.b * opacity, src.a * opacity};
            Over(m_pixels[static_cast<std::size_t>(ty * m_width + tx)], src);
        }
    }
}

void Canvas::ClipTo(const Shape& shape) {
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const float cover = Coverage(shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), 1.f);
            Rgba& c = m_pixels[static_cast<std::size_t>(y * m_width + x)];
            c = {c.r * cover, c.g * cover, c.b * cover, c.a * cover};
        }
    }
}

// The coordinates must lie inside the canvas. An empty pixel returns early, which avoids dividing
// by zero.
Rgba Canvas::Pixel(int x, int y) const {
    const Rgba c = m_pixels[static_cast<std::size_t>(y * m_width + x)];
    if (c.a <= 0.f) return {};
    return {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
    std::vector<std::uint8_t> out(m_pixels.size() * 4);
    std::vector<std::uint8_t> known(m_pixels.size());
    bool anyClear = false;
    for (std::size_t i = 0; i < m_pixels.size(); ++i) {
        const Rgba& c = m_pixels[i];
        const std::uint8_t alpha = ToByte(c.a);
        out[i * 4 + 3] = alpha;
        // Judged by the rounded alpha, so a trace below half a step counts as clear and takes its
        // colour from its neighbours.
        known[i] = alpha > 0;
        if (!known[i]) {
            anyClear = true;
            continue;
        }
        const float unpremultiply = 1.f / c.a;
        out[i * 4 + 0] = ToByte(c.r * unpremultiply), out[i * 4 + 1] = ToByte(c.g * unpremultiply),
                    out[i * 4 + 2] = ToByte(c.b * unpremultiply);
    }
    if (!anyClear) return out;
    for (int pass = 0; pass < 3; ++pass) {
        // Newly coloured pixels go into a copy, so they serve as sources only from the next pass
        // on. Otherwise colour would run across the whole row in scan order.
        std::vector<std::uint8_t> next = known;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * m_width + x);
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(m_height - 1, y + 1); ++ny) {
                    for (int nx = std::max(0, x - 1); nx <= std::min(m_width - 1, x + 1); ++nx) {
                        const std::size_t j = static_cast<std::size_t>(ny * m_width + nx);
                        if (!known[j]) continue;
                        for (int k = 0; k < 3; ++k) sum[k] += out[j * 4 + static_cast<std::size_t>(k)];
                        ++count;
                    }
                }
                if (count == 0) continue;
                // Adding half the count rounds the average to the nearest value: a sum of 383 over
                // 2 gives 192.
                for (int k = 0; k < 3; ++k)
                    out[i * 4 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((sum[k] + count / 2) / count);
                next[i] = 1;
            }
        }
        known = std::move(next);
    }
    return out;
}

bool Canvas::WritePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> bytes = ToRgba8();
    return stbi_write_png(file.string().c_str(), m_width, m_height, 4, bytes.data(), m_width * 4) != 0;
}

}  // namespace Glimora::Art
