// A frame as a list of draw commands: the scene walked once in hierarchy order, with group alpha,
// slicing, cropping and each element's own rules applied, for a drawing backend to carry out.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"

namespace Platform {

class World;

// Commands place a rectangle given in their object's local units (lower-left corner relative to
// the pivot, and size) on the screen through the object's world transform: screen pixels, y up.
// Every colour already carries the alpha of the groups above it.

// A part of a texture, in its pixels from the top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr PixelRect() = default;
    constexpr PixelRect(int x_, int y_, int width_, int height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr bool operator==(const PixelRect&) const = default;
};

// Frame coordinates are kept this far from the frame at most, so a runaway transform (a huge
// scale, a NaN) draws a clipped edge or nothing rather than overflowing an integer.
inline double WithinReach(double v) {
    constexpr double kReach = 1 << 24;
    if (!(v > -kReach)) return -kReach;  // NaN too
    return v < kReach ? v : kReach;
}
inline int PixelFloor(double v) { return static_cast<int>(std::floor(WithinReach(v))); }
inline int PixelCeil(double v) { return static_cast<int>(std::ceil(WithinReach(v))); }
// Halves away from zero, as std::round.
inline int PixelRound(double v) { return static_cast<int>(std::round(WithinReach(v))); }

// The whole screen pixels (y down, from the top-left corner) that a rectangle in local units
// covers through a transform that neither rotates nor mirrors it: its lower-left corner and its
// size each rounded, as both backends place such a rectangle. None for any other transform.
std::optional<PixelRect> SnapToPixels(const Rect& localRect, const Affine2D& world, float outputHeight);

// A texture (or the source part of it) stretched over the rectangle and tinted.
struct DrawQuad {
    // No texture: a plain square of the tint.
    static constexpr int kPlain = -2;

    int textureId = kPlain;   // an image of the sprite store
    TextureHandle picture;    // a picture made at run time, drawn instead of textureId when set
    bool greyscale = false;   // for an image of the sprite store
    std::optional<PixelRect> source;  // the whole texture when none
    Rect rect;
    Affine2D transform;
    Color tint;

    DrawQuad() = default;
    DrawQuad(int textureId_, TextureHandle picture_, bool greyscale_, std::optional<PixelRect> source_, Rect rect_,
             Affine2D transform_, Color tint_)
        : textureId(textureId_), picture(std::move(picture_)), greyscale(greyscale_), source(source_), rect(rect_),
          transform(transform_), tint(tint_) {}
};

// A sliced sprite in nine pieces: corners at their own size, edges stretched one way, the centre
// both ways. The rectangle is never rotated or mirrored (such a sliced image is a whole quad).
struct DrawNineSlice {
    int textureId = -1;
    bool greyscale = false;
    int width = 0;   // the sprite's pixel size
    int height = 0;
    // Sprite pixels kept unstretched at each edge.
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    Rect rect;
    Affine2D transform;
    Color tint;
};

// Where a nine-slice's pieces go on a screen `outputHeight` pixels high: the edges of its three
// columns and rows on the screen (whole pixels, y down) and in the sprite (from its top-left
// corner). Piece (column, row) is xs[column]..xs[column + 1] by ys[row]..ys[row + 1], drawn from
// us[column]..us[column + 1] by vs[row]..vs[row + 1]; a piece without area is not drawn.
struct NineSliceLayout {
    float xs[4], ys[4];
    int us[4], vs[4];
};
NineSliceLayout LayOutNineSlice(const DrawNineSlice& slice, float outputHeight);

// A line of text in the backend's font, placed inside its box by the alignment.
struct DrawTextRun {
    std::string text;
    int pixelSize = 0;  // the font's size on the screen
    bool bold = false;
    Color color;  // of the glyphs; its alpha fades the whole run
    Text::Alignment alignment = Text::Alignment::MiddleCenter;
    bool shrinkToFit = false;  // a run wider than its box is scaled down to its width
    Rect box;
    Affine2D transform;
};

// Where a run whose rendering is `pixels` in size goes inside its box, in local units; a run that
// shrinks to fit and is wider than its box keeps its shape at the box's width.
Rect PlaceTextRun(const DrawTextRun& run, Vector2 pixels);

// A vertex of a mesh, already on the screen.
struct DrawVertex {
    Vector2 position;
    Color color;
};

// Untextured coloured triangles: a range of the list's vertices and of its indices, which count
// from the mesh's first vertex.
struct DrawMesh {
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

using DrawCommand = std::variant<DrawQuad, DrawNineSlice, DrawTextRun, DrawMesh>;

struct DrawList {
    std::vector<DrawCommand> commands;  // in drawing order, the first at the back
    std::vector<DrawVertex> vertices;   // of every mesh
    std::vector<int> indices;

    // Keeps the memory for the next frame.
    void Clear() {
        commands.clear();
        vertices.clear();
        indices.clear();
    }
};

// Replaces the list's contents with what the world's active elements show this frame. Images
// wholly outside the world's screen are left out.
void BuildDrawList(const World& world, DrawList& list);

}  // namespace Platform
