// Image bytes from outside (downloaded promotion pictures, cached files): decoded with the size
// checked first; a picture that decodes is written as PNG and must decode to the same pixels.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/images/ImageCodec.h"

namespace {

// Pictures above this are only decoded: encoding them again would slow every run down.
constexpr std::int64_t kRoundTripMaxPixels = 256 * 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto image = Platform::ImageCodec::Decode(std::span(data, size), &error);
    if (!image) {
        if (error.empty()) {
            std::fprintf(stderr, "fuzz: an image was refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    if (static_cast<std::int64_t>(image->width) * image->height > kRoundTripMaxPixels) return 0;
    const auto png = Platform::ImageCodec::EncodePng(*image);
    const auto again = Platform::ImageCodec::Decode(png);
    if (!again || again->width != image->width || again->height != image->height || again->rgba != image->rgba) {
        std::fprintf(stderr, "fuzz: a decoded picture does not come back from PNG unchanged\n");
        std::abort();
    }
    return 0;
}
