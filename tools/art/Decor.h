// The shared finishes of the interface: raised glossy bodies, soft shadows, shaded icons.
#pragma once

#include <functional>

#include "Canvas.h"

namespace Glimora::Art {

struct RaisedStyle {
    Rgba top, bottom;  // the face, top to bottom
    Rgba side;         // the thickness showing below the face
    float depth = 8;
    Rgba shadow = Hex(0x2a1a3a, 0.28f);
    float shadowDrop = 5, shadowSoftness = 14;
    float rimLight = 0.5f;                  // the bright lip along the upper edge
    float gloss = 0;                        // a glassy highlight over the upper half
    std::function<void(Canvas&)> decorate;  // surface detail, painted over the face before the lighting
};

// A body standing `depth` pixels off the page, lit from above.
void DrawRaised(Canvas& canvas, const Shape& face, const RaisedStyle& style);

// A glassy highlight over the top of the face.
void DrawGloss(Canvas& canvas, const Shape& face, float strength);

// An icon or lettering with a soft shade beneath it, so white reads on any colour.
void DrawShaded(Canvas& canvas, const Shape& shape, const Paint& paint, Rgba shade, float drop = 3.f,
                float softness = 5.f);

// A four-pointed glint.
Shape Sparkle(Vec2 centre, float size);

}  // namespace Glimora::Art
