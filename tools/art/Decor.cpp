/*
 * Builds the shared finishes by painting plain shapes over one another, so the order of the fills
 * is the order of depth. DrawRaised goes from the shadow up through side, face and decoration to
 * the light, and leaves the glassy highlight to DrawGloss.
 */
#include "Decor.h"

namespace Glimora::Art {

void DrawRaised(Canvas& canvas, const Shape& face, const RaisedStyle& style) {
    const Bounds b = face.bounds;
    const Shape side = Move(face, {0, style.depth});
    canvas.Fill(Move(face, {0, style.depth + style.shadowDrop}), style.shadow, 1.f, style.shadowSoftness);
    canvas.Fill(side,
                Vertical(b.y0 + style.depth, b.y1 + style.depth, Lighter(style.side, 0.1f), Darker(style.side, 0.08f)));
    canvas.Fill(face, Vertical(b.y0, b.y1, style.top, style.bottom));
    if (style.decorate) style.decorate(canvas);
    // A faint shade along the lower inside edge rounds the face off.
    canvas.Fill(Intersect(face, Subtract(face, Move(face, {0, -4}))), Darker(style.bottom, 0.2f), 0.35f, 2.f);
    // The face minus a copy moved 3.5 pixels down leaves just a thin strip along its upper edges.
    if (style.rimLight > 0)
        canvas.Fill(Intersect(face, Subtract(face, Move(face, {0, 3.5f}))), Hex(0xffffff), style.rimLight, 1.5f);
    if (style.gloss > 0) DrawGloss(canvas, face, style.gloss);
}

void DrawGloss(Canvas& canvas, const Shape& face, float strength) {
    const Bounds b = face.bounds;
    const float w = b.x1 - b.x0, h = b.y1 - b.y0;
    // For a face 100 high the ellipse spans 2 to 52, and the gradient below ends at that same 52.
    // The shrunken face keeps the sheen off the rim.
    const Shape sheen =
        Intersect(Grow(face, -h * 0.05f), Ellipse({b.x0 + w / 2, b.y0 + h * 0.27f}, {w * 0.43f, h * 0.25f}));
    canvas.Fill(sheen, Vertical(b.y0, b.y0 + h * 0.52f, Hex(0xffffff, strength), Hex(0xffffff, 0.02f)), 1.f, 1.5f);
}

void DrawShaded(Canvas& canvas, const Shape& shape, const Paint& paint, Rgba shade, float drop, float softness) {
    canvas.Fill(Move(Grow(shape, 0.5f), {0, drop}), shade, 1.f, softness);
    canvas.Fill(shape, paint);
}

Shape Sparkle(Vec2 centre, float size) { return Polygon(StarPoints(centre, size, size * 0.22f, 4)); }

}  // namespace Glimora::Art
