// Image bytes from outside (downloaded promotion pictures, cached files): decoded with the size
// checked first; a picture that decodes is written as PNG and must decode to the same pixels, and
// scaled down to the shown size it keeps its shape within the bound.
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
constexpr int kShownSide = 16;

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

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
    const Platform::ImageData shown = Platform::ImageCodec::FitWithin(*image, kShownSide);
    const bool within = image->width <= kShownSide && image->height <= kShownSide;
    if (within ? shown.rgba != image->rgba
               : shown.width > kShownSide || shown.height > kShownSide || shown.width < 1 || shown.height < 1 ||
                     (shown.width != kShownSide && shown.height != kShownSide))
        Fault("a picture fitted to the shown size has the wrong size");
    if (shown.rgba.size() != static_cast<std::size_t>(shown.width) * static_cast<std::size_t>(shown.height) * 4)
        Fault("a fitted picture's pixels do not match its size");
    if ((image->width >= image->height) != (shown.width >= shown.height) && image->width != image->height)
        Fault("a fitted picture turned on its side");
    if (static_cast<std::int64_t>(image->width) * image->height > kRoundTripMaxPixels) return 0;
    const auto png = Platform::ImageCodec::EncodePng(*image);
    const auto again = Platform::ImageCodec::Decode(png);
    if (!again || again->width != image->width || again->height != image->height || again->rgba != image->rgba) {
        std::fprintf(stderr, "fuzz: a decoded picture does not come back from PNG unchanged\n");
        std::abort();
    }
    return 0;
}
