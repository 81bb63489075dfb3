// The pixel work of the built-in renderer: an RGBA frame in memory and the four ways it is drawn
// on (a rectangle filled with a colour, an image stretched over a rectangle, an image under any
// affine map, a triangle of blended vertex colours), all blended "source over" with SDL's integer
// arithmetic and nearest sampling, so the two backends give the same pixels for the same draw list.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace Platform {

// Straight RGBA pixels, rows top to bottom, that a draw reads and does not keep.
struct ImageView {
    const std::uint8_t* rgba = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;  // every pixel's alpha is 255: drawn at full alpha, it is copied unblended
};

// A corner of a triangle in the frame's own pixels: x right, y down.
struct FrameVertex {
    float x = 0.0f;
    float y = 0.0f;
    Color32 color;
};

class FrameBuffer {
public:
    FrameBuffer(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // RGBA, rows top to bottom.
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }

    void Clear(Color32 color);
    // The rectangle (partly or wholly off the frame is fine) covered with the colour, blended.
    void Fill(PixelRect area, Color32 color);
    // The source part of the image stretched over the destination, in whole frame pixels (partly
    // or wholly off the frame is fine): each pixel takes the source pixel under its centre,
    // multiplied by the modulation. A source part reaching past the image is cut to it.
    void DrawStretched(const ImageView& image, PixelRect source, PixelRect destination, Color32 modulation);
    // The source part of the image laid on the frame by unitToFrame, which takes the part's unit
    // square (u right, v down) to frame pixels; rotation, mirroring and shear all come out right.
    void DrawMapped(const ImageView& image, PixelRect source, const Affine2D& unitToFrame, Color32 modulation);
    // The pixels whose centres lie inside, each the blend of the corners' colours there. Of two
    // triangles sharing an edge, exactly one draws the pixels on it.
    void FillTriangle(const FrameVertex& a, const FrameVertex& b, const FrameVertex& c);

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
    // Sets every pixel of the area, which lies within the frame, to the colour.
    void Paint(PixelRect area, Color32 color);

    std::vector<int> m_columns;  // reused: the source column of each destination column
};

}  // namespace Platform
