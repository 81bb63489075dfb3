#include "platform/ui/Image.h"

#include "platform/scene/SceneObject.h"

namespace Platform {

void Image::SetNativeSize() {
    if (!sprite) return;
    ElementRect& rect = Owner().Rect();
    // The anchors' span stays; the size added to it makes up the rest. The pivot stays put.
    const Vector2 span = rect.Size() - rect.sizeDelta;
    rect.sizeDelta = Vector2(static_cast<float>(sprite->width), static_cast<float>(sprite->height)) - span;
}

}  // namespace Platform
