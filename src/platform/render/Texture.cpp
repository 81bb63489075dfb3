/*
 * Turns raw pixels into a shared read-only texture, giving nullptr unless the buffer holds exactly
 * four entries for each pixel.
 */
#include "platform/render/Texture.h"

namespace Platform {

TextureHandle MakeTexture(ImageData image) {
    if (image.width <= 0 || image.height <= 0) return nullptr;
    // Widening before multiplying avoids int overflow; a 2 by 3 image needs 2 * 3 * 4 = 24
    // entries.
    const auto expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.rgba.size() != expected) return nullptr;
    return std::make_shared<const ImageData>(std::move(image));
}

}  // namespace Platform
