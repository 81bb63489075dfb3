// A raw image element: a whole texture (a downloaded picture, say) drawn in the rectangle.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/ui/Element.h"

namespace Platform {

class RawImage : public ComponentOf<RawImage, Element> {
public:
    ElementKind Kind() const override { return ElementKind::RawImage; }

    int textureId = -1;     // an image of the sprite store, -1 for none
    TextureHandle texture;  // a picture made at run time; drawn instead of textureId when set
    Color color = Color::White();
    bool raycastTarget = true;
    // Scaled to cover the whole rectangle with its shape kept, the overflow cut off evenly on both
    // sides; otherwise the picture is stretched to the rectangle.
    bool cropToFill = false;

    bool HasPicture() const { return texture != nullptr || textureId >= 0; }
};

}  // namespace Platform
