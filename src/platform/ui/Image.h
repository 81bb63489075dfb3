// An image element: a sprite drawn in the object's rectangle with a colour tint.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/ui/Element.h"

namespace Platform {

class Image : public ComponentOf<Image, Element> {
public:
    ElementKind Kind() const override { return ElementKind::Image; }

    enum class Type { Simple, Sliced };

    SpriteHandle sprite;
    Color color = Color::White();
    Type type = Type::Simple;
    bool raycastTarget = true;  // takes pointer events
    bool greyscale = false;     // drawn through the greyscale material

    // Sizes the rectangle to the sprite's own pixel size; nothing without a sprite.
    void SetNativeSize();
};

}  // namespace Platform
