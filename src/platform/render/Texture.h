// A picture made while the game runs (a downloaded image, say): its pixels, shared by every element
// that shows it; the drawing backend uploads it the first time it is drawn and lets it go with the
// last holder.
#pragma once

#include <memory>

#include "platform/render/SpriteStore.h"

namespace Platform {

using TextureHandle = std::shared_ptr<const ImageData>;

// Nothing for an image without pixels or whose buffer does not match its size.
TextureHandle MakeTexture(ImageData image);

}  // namespace Platform
