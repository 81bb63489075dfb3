// A raw image element: a whole texture (a downloaded picture, say) drawn in the rectangle.
#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

class RawImage : public ComponentOf<RawImage> {
public:
    int textureId = -1;  // an image of the sprite store, -1 for none
    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace Platform
