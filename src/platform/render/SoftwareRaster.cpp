/*
 * Draws filled rectangles, pictures and shaded triangles into a frame held in memory, four bytes a
 * pixel and no padding between rows. Fill and the drawing methods first cut their area to the
 * frame, because the inner loops index pixels unchecked. What is left is blended pixel by pixel,
 * or copied outright where blending would give the same bytes. Pictures are sampled by the nearest
 * source pixel, looked up from each frame pixel's centre. All arithmetic on blended channels is in
 * whole numbers that round down.
 */
#include "platform/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Platform {

namespace {

// Source over, as SDL blends a straight-alpha pixel onto its frame.
inline void Blend(std::uint8_t* target, unsigned r, unsigned g, unsigned b, unsigned a) {
    if (a == 0) return;
    // Same result as the formula below, where nothing of the target would be kept; it only saves
    // the divisions.
    if (a == 255) {
        target[0] = static_cast<std::uint8_t>(r);
        target[1] = static_cast<std::uint8_t>(g);
        target[2] = static_cast<std::uint8_t>(b);
        target[3] = 255;
        return;
    }
    // Both shares round down separately: 200 at alpha 128 over 100 gives 100 + 49 = 149. They add
    // up to 255 at most, so the byte cannot wrap.
    const unsigned keep = 255 - a;
    target[0] = static_cast<std::uint8_t>(r * a / 255 + keep * target[0] / 255);
    target[1] = static_cast<std::uint8_t>(g * a / 255 + keep * target[1] / 255);
    target[2] = static_cast<std::uint8_t>(b * a / 255 + keep * target[2] / 255);
    target[3] = static_cast<std::uint8_t>(a + keep * target[3] / 255);
}

// Each channel is scaled by the modulation before blending, so white at full alpha changes nothing
// and 128 turns 200 into 100.
inline void BlendModulated(std::uint8_t* target, const std::uint8_t* source, Color32 m) {
    Blend(target, source[0] * m.r / 255u, source[1] * m.g / 255u, source[2] * m.b / 255u, source[3] * m.a / 255u);
}

// The source part cut to the image; empty when nothing of it is left.
PixelRect CutToImage(const ImageView& image, PixelRect source) {
    const int left = std::max(source.x, 0);
    const int top = std::max(source.y, 0);
    const int right = std::min(source.x + source.width, image.width);
    const int bottom = std::min(source.y + source.height, image.height);
    // Otherwise width and height are both positive, which is why the callers test the width alone.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace

FrameBuffer::FrameBuffer(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {}

// Painted rather than filled, so the colour replaces what was there, alpha included; Fill would
// skip a fully transparent colour.
void FrameBuffer::Clear(Color32 color) { Paint({0, 0, m_width, m_height}, color); }

// Overwrites without blending or cutting: the area must already lie inside the frame, as it does
// from Clear and Fill.
void FrameBuffer::Paint(PixelRect area, Color32 color) {
    if (area.width <= 0 || area.height <= 0) return;
    // One row laid down pixel by pixel, the others copied from it.
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * 4;
    std::uint8_t* first = m_pixels.data() + (static_cast<std::size_t>(area.y) * m_width + area.x) * 4;
    for (std::size_t i = 0; i < rowBytes; i += 4) {
        first[i] = color.r;
        first[i + 1] = color.g;
        first[i + 2] = color.b;
        first[i + 3] = color.a;
    }
    for (int y = area.y + 1; y < area.y + area.height; ++y)
        std::memcpy(m_pixels.data() + (static_cast<std::size_t>(y) * m_width + area.x) * 4, first, rowBytes);
}

void FrameBuffer::Fill(PixelRect area, Color32 color) {
    const int left = std::max(area.x, 0);
    const int right = std::min(area.x + area.width, m_width);
    const int top = std::max(area.y, 0);
    const int bottom = std::min(area.y + area.height, m_height);
    if (right <= left || bottom <= top || color.a == 0) return;
    if (color.a == 255) return Paint({left, top, right - left, bottom - top}, color);
    const std::size_t rowBytes = static_cast<std::size_t>(right - left) * 4;
    // The colour's own share is the same for every pixel.
    const unsigned a = color.a, keep = 255 - a;
    // Multiplied and rounded as in Blend, so a fill matches a blended pixel of the same colour
    // exactly.
    const unsigned r = color.r * a / 255, g = color.g * a / 255, b = color.b * a / 255;
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* target = m_pixels.data() + (static_cast<std::size_t>(y) * m_width + left) * 4;
        for (std::size_t i = 0; i < rowBytes; i += 4) {
            target[i] = static_cast<std::uint8_t>(r + keep * target[i] / 255);
            target[i + 1] = static_cast<std::uint8_t>(g + keep * target[i + 1] / 255);
            target[i + 2] = static_cast<std::uint8_t>(b + keep * target[i + 2] / 255);
            target[i + 3] = static_cast<std::uint8_t>(a + keep * target[i + 3] / 255);
        }
    }
}

void FrameBuffer::DrawStretched(const ImageView& image, PixelRect source, PixelRect destination, Color32 modulation) {
    // Only the source is cut. The destination keeps its size, so what is left of the source is
    // stretched over all of it, and the 1:1 test below compares the cut size.
    source = CutToImage(image, source);
    if (source.width <= 0 || destination.width <= 0 || destination.height <= 0 || modulation.a == 0) return;
    // These bounds say which pixels are visited. Source positions are still counted from the uncut
    // destination, so a picture hanging over the frame's edge is cropped, not shifted or squeezed.
    const int left = std::max(destination.x, 0);
    const int right = std::min(destination.x + destination.width, m_width);
    const int top = std::max(destination.y, 0);
    const int bottom = std::min(destination.y + destination.height, m_height);
    if (right <= left || bottom <= top) return;
    const bool plain = modulation == Color32{255, 255, 255, 255};
    // An opaque image at full alpha covers what is under it: its pixels, modulated, are the result.
    const bool covers = image.opaque && modulation.a == 255;
    const std::size_t rowBytes = static_cast<std::size_t>(right - left) * 4;
    if (source.width == destination.width && source.height == destination.height) {
        // 1:1, the common case of pre-sized sprites and text: each row is read straight along.
        for (int y = top; y < bottom; ++y) {
            // With the destination at x = -3, left is 0 and reading starts 3 pixels into the
            // source part.
            const std::uint8_t* s = image.rgba + (static_cast<std::size_t>(source.y + y - destination.y) * image.width +
                                                  static_cast<std::size_t>(source.x + left - destination.x)) *
                                                     4;
            std::uint8_t* target = m_pixels.data() + (static_cast<std::size_t>(y) * m_width + left) * 4;
            if (covers && plain) {
                std::memcpy(target, s, rowBytes);
            } else if (plain) {
                for (std::size_t i = 0; i < rowBytes; i += 4) Blend(target + i, s[i], s[i + 1], s[i + 2], s[i + 3]);
            } else {
                for (std::size_t i = 0; i < rowBytes; i += 4) BlendModulated(target + i, s + i, modulation);
            }
        }
        return;
    }
    // SDL's stepping in 16.16 fixed point from half a step in: the source pixel under each centre.
    const std::int64_t stepX = (static_cast<std::int64_t>(source.width) << 16) / destination.width;
    // Widened to 64 bits before the shift, since a side of 32768 shifted by 16 would no longer fit
    // an int.
    const std::int64_t stepY = (static_cast<std::int64_t>(source.height) << 16) / destination.height;
    // The source column is the same for every row, so it is worked out once per call; the buffer
    // is a member so that its memory is reused.
    m_columns.resize(static_cast<std::size_t>(right - left));
    for (int x = left; x < right; ++x) {
        // Stretching 4 pixels to 8 gives a step of 32768: x = 0 and 1 land at 16384 and 49152,
        // both column 0, and x = 2 at 81920, column 1.
        const std::int64_t position = stepX / 2 + stepX * (x - destination.x);
        m_columns[x - left] = source.x + std::min(static_cast<int>(position >> 16), source.width - 1);
    }
    for (int y = top; y < bottom; ++y) {
        const std::int64_t position = stepY / 2 + stepY * (y - destination.y);
        const int sourceY = source.y + std::min(static_cast<int>(position >> 16), source.height - 1);
        const std::uint8_t* sourceRow = image.rgba + static_cast<std::size_t>(sourceY) * image.width * 4;
        std::uint8_t* target = m_pixels.data() + (static_cast<std::size_t>(y) * m_width + left) * 4;
        if (covers && plain) {
            for (int x = left; x < right; ++x, target += 4)
                std::memcpy(target, sourceRow + static_cast<std::size_t>(m_columns[x - left]) * 4, 4);
        } else if (plain) {
            for (int x = left; x < right; ++x, target += 4) {
                const std::uint8_t* s = sourceRow + static_cast<std::size_t>(m_columns[x - left]) * 4;
                Blend(target, s[0], s[1], s[2], s[3]);
            }
        } else {
            for (int x = left; x < right; ++x, target += 4)
                BlendModulated(target, sourceRow + static_cast<std::size_t>(m_columns[x - left]) * 4, modulation);
        }
    }
}

// The matrix takes the unit square, which stands for the whole source part, to a parallelogram in
// the frame. Every pixel centre in its bounding box is taken back through the inverse and drawn if
// it falls inside the square, so turned or skewed pictures get no holes.
void FrameBuffer::DrawMapped(const ImageView& image, PixelRect source, const Affine2D& unitToFrame, Color32 modulation) {
    source = CutToImage(image, source);
    if (source.width <= 0 || modulation.a == 0) return;
    const float det = unitToFrame.a * unitToFrame.d - unitToFrame.b * unitToFrame.c;
    // Written as a negated comparison so that a NaN determinant returns as well, before the
    // inverse is needed.
    if (!(std::abs(det) > 1e-12f)) return;  // a line or a point covers no pixel centre
    // The corner (0, 0) lands on the translation itself, so the loop adds only the other three.
    float minX = unitToFrame.tx, maxX = minX, minY = unitToFrame.ty, maxY = minY;
    for (const Vector2 corner : {Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
        const Vector2 p = unitToFrame.Apply(corner);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int left = std::max(0, PixelFloor(minX));
    const int right = std::min(m_width, PixelCeil(maxX));
    const int top = std::max(0, PixelFloor(minY));
    const int bottom = std::min(m_height, PixelCeil(maxY));
    if (right <= left || bottom <= top) return;
    const Affine2D toUnit = unitToFrame.Inverse();
    for (int y = top; y < bottom; ++y) {
        // The unit coordinates of the row's first pixel centre, then one step per pixel.
        const Vector2 start = toUnit.Apply({static_cast<float>(left) + 0.5f, static_cast<float>(y) + 0.5f});
        // Stepped in double and started afresh on each row, so rounding errors cannot build up
        // down the picture.
        double u = start.x, v = start.y;
        std::uint8_t* target = m_pixels.data() + (static_cast<std::size_t>(y) * m_width + left) * 4;
        for (int x = left; x < right; ++x, u += toUnit.a, v += toUnit.b, target += 4) {
            // A centre at exactly 1 is left out, so a picture that begins there with its own 0 can
            // take that pixel without it being blended twice.
            if (!(u >= 0.0 && u < 1.0 && v >= 0.0 && v < 1.0)) continue;  // NaN is outside too
            // For a part 4 pixels wide, u = 0.6 gives 2.4 and so the third column; the minimum
            // holds the index inside the part should the product round up to the width.
            const int sx = source.x + std::min(static_cast<int>(u * source.width), source.width - 1);
            const int sy = source.y + std::min(static_cast<int>(v * source.height), source.height - 1);
            BlendModulated(target, image.rgba + (static_cast<std::size_t>(sy) * image.width + sx) * 4, modulation);
        }
    }
}

// Tests each pixel centre against the three edges and mixes the corner colours by the same edge
// values. Corners may come in either turning direction, and triangles sharing an edge neither
// leave a gap on it nor blend a pixel there twice.
void FrameBuffer::FillTriangle(const FrameVertex& a, const FrameVertex& b0, const FrameVertex& c0) {
    // Edge functions of a triangle turned one way, so the inside is where all three are positive.
    const auto edge = [](const FrameVertex& from, const FrameVertex& to, double x, double y) {
        // Twice the signed area of the triangle from, to, point: (0, 0), (4, 0) and (0, 3) give
        // 12. The sign tells the point's side of the edge.
        return (static_cast<double>(to.x) - from.x) * (y - from.y) - (static_cast<double>(to.y) - from.y) * (x - from.x);
    };
    double area = edge(a, b0, c0.x, c0.y);
    // Corners on one line enclose nothing, and the area is a divisor later; the negation turns NaN
    // away too.
    if (!(std::abs(area) > 0.0)) return;
    const bool flipped = area < 0.0;
    // Swapping two corners reverses the turning direction. Whole vertices are swapped, so each
    // colour stays with its position.
    const FrameVertex& b = flipped ? c0 : b0;
    const FrameVertex& c = flipped ? b0 : c0;
    area = std::abs(area);
    // A centre exactly on an edge belongs to the triangle on the edge's one side: the edge's
    // direction decides, and the neighbour walks it the other way.
    const auto owns = [](const FrameVertex& from, const FrameVertex& to) {
        const float dx = to.x - from.x, dy = to.y - from.y;
        // With y growing downwards these are the left and top edges. The edge (0, 0) to (4, 0) is
        // owned; walked back from (4, 0) by the triangle above, it is not.
        return dy < 0.0f || (dy == 0.0f && dx > 0.0f);
    };
    // This pairing makes w[k] the share of corner k: it is zero on the opposite edge and the full
    // area at the corner.
    const FrameVertex* from[3] = {&b, &c, &a};  // edge k lies opposite corner k
    const FrameVertex* to[3] = {&c, &a, &b};
    bool ownsEdge[3];
    for (int k = 0; k < 3; ++k) ownsEdge[k] = owns(*from[k], *to[k]);
    const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    const int left = std::max(0, PixelFloor(minX));
    const int right = std::min(m_width, PixelCeil(maxX));
    const int top = std::max(0, PixelFloor(minY));
    const int bottom = std::min(m_height, PixelCeil(maxY));
    const FrameVertex* corner[3] = {&a, &b, &c};
    for (int y = top; y < bottom; ++y) {
        const double cy = y + 0.5;
        // The span of this row that can be inside, from each edge's crossing, a pixel wider each
        // way; the exact test below decides.
        double spanLeft = left, spanRight = right;
        for (int k = 0; k < 3; ++k) {
            const double dy = static_cast<double>(to[k]->y) - from[k]->y;  // w grows by -dy per pixel
            // A level edge never crosses the row's centre line, so it cannot narrow the span; the
            // exact test still applies it.
            if (dy == 0.0) continue;
            // For an edge from (0, 0) to (4, 8) and cy = 2.5 the crossing is 1.25. It runs
            // downwards, so it bounds the right side, and the span may reach 2.25.
            const double crossing = from[k]->x + (cy - from[k]->y) * (static_cast<double>(to[k]->x) - from[k]->x) / dy;
            if (dy < 0.0) spanLeft = std::max(spanLeft, crossing - 1.0);
            else spanRight = std::min(spanRight, crossing + 1.0);
        }
        const int x0 = std::max(left, PixelFloor(spanLeft));
        const int x1 = std::min(right, PixelCeil(spanRight));
        if (x1 <= x0) continue;
        std::uint8_t* target = m_pixels.data() + (static_cast<std::size_t>(y) * m_width + x0) * 4;
        for (int x = x0; x < x1; ++x, target += 4) {
            const double cx = x + 0.5;
            double w[3];
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k) {
                // The loop stops at the first edge that fails, so all three values are set only
                // when the centre is inside.
                w[k] = edge(*from[k], *to[k], cx, cy);
                inside = w[k] > 0.0 || (w[k] == 0.0 && ownsEdge[k]);
            }
            if (!inside) continue;
            double channel[4] = {0, 0, 0, 0};
            for (int k = 0; k < 3; ++k) {
                const Color32& color = corner[k]->color;
                // The three values add up to the area and the weights to 1: 6, 3 and 3 of 12 give
                // a half and two quarters.
                const double weight = w[k] / area;
                channel[0] += weight * color.r;
                channel[1] += weight * color.g;
                channel[2] += weight * color.b;
                channel[3] += weight * color.a;
            }
            // Rounded to nearest, so three opaque corners whose weighted alpha comes to 254.9999
            // still give 255; the clamp catches sums just outside the byte range.
            const auto byte = [](double v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0, 255.0))); };
            Blend(target, byte(channel[0]), byte(channel[1]), byte(channel[2]), byte(channel[3]));
        }
    }
}

}  // namespace Platform
