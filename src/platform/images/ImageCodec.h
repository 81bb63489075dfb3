// PNG and JPEG bytes to RGBA pixels and back, for pictures that arrive from outside (downloads,
// cached files): the size is checked from the header before anything is decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/SpriteStore.h"

namespace Platform {

class ImageCodec {
public:
    // 4096 x 4096 pixels: 64 MB of RGBA, far above any icon or promotional picture.
    static constexpr std::int64_t kDefaultMaxPixels = 4096LL * 4096LL;
    static constexpr int kDefaultJpegQuality = 75;

    // The pixels, or nullopt with the reason in *error: not PNG or JPEG, corrupt, or more than
    // maxPixels pixels (a small file may announce a huge picture).
    static std::optional<ImageData> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                                           std::int64_t maxPixels = kDefaultMaxPixels);
    // The picture scaled down so that neither side is longer than maxSide, each new pixel the mean
    // of the pixels it covers (alpha-weighted, so transparent pixels lend no colour); a picture
    // within the bound, or one whose buffer does not match its size, comes back as it was.
    static ImageData FitWithin(ImageData image, int maxSide);
    // Encoded bytes; empty when the image is empty or its pixel buffer does not match its size.
    static std::vector<std::uint8_t> EncodePng(const ImageData& image);
    // JPEG keeps no alpha; quality 1 to 100.
    static std::vector<std::uint8_t> EncodeJpeg(const ImageData& image, int quality = kDefaultJpegQuality);

    static bool IsPng(std::span<const std::uint8_t> bytes);
    static bool IsJpeg(std::span<const std::uint8_t> bytes);
};

}  // namespace Platform
