#include "platform/images/ImageCodec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <limits>

namespace Platform {

namespace {

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

bool IsWellFormed(const ImageData& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    if (image.width > std::numeric_limits<int>::max() / 4 / image.height) return false;
    return image.rgba.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

void AppendBytes(void* context, void* data, int size) {
    auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

}  // namespace

bool ImageCodec::IsPng(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

bool ImageCodec::IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<ImageData> ImageCodec::Decode(std::span<const std::uint8_t> bytes, std::string* error,
                                            std::int64_t maxPixels) {
    // stb reads many more formats; only the two the servers send are taken.
    if (!IsPng(bytes) && !IsJpeg(bytes)) {
        SetError(error, "not a PNG or JPEG image");
        return std::nullopt;
    }
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        SetError(error, "the image file is too large");
        return std::nullopt;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) == 0) {
        SetError(error, std::string("the image cannot be read: ") + stbi_failure_reason());
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || static_cast<std::int64_t>(width) * height > maxPixels) {
        SetError(error, "the image is " + std::to_string(width) + " x " + std::to_string(height) +
                            " pixels, more than the limit of " + std::to_string(maxPixels));
        return std::nullopt;
    }
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (pixels == nullptr) {
        SetError(error, std::string("the image cannot be decoded: ") + stbi_failure_reason());
        return std::nullopt;
    }
    ImageData image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const ImageData& image) {
    std::vector<std::uint8_t> out;
    if (!IsWellFormed(image)) return out;
    if (stbi_write_png_to_func(AppendBytes, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0)
        out.clear();
    return out;
}

std::vector<std::uint8_t> ImageCodec::EncodeJpeg(const ImageData& image, int quality) {
    std::vector<std::uint8_t> out;
    if (!IsWellFormed(image)) return out;
    if (stbi_write_jpg_to_func(AppendBytes, &out, image.width, image.height, 4, image.rgba.data(),
                               std::clamp(quality, 1, 100)) == 0)
        out.clear();
    return out;
}

}  // namespace Platform
