#include "platform/images/ImageCodec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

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

// Two kinds of broken Huffman tables make the decoder read or write outside its tables, and no
// valid JPEG has either, so such a file is refused before it reaches the decoder: a table of more
// than 256 codes (the decoder fills its fixed arrays before it counts), and a scan that names a
// table the file never defined (the decoder keeps its tables in memory it does not clear). Walks
// the segments up to the end of the image; what this walk cannot follow is left to the decoder,
// which refuses broken structure itself. The reason when the file has such a table, else nullptr.
const char* BrokenHuffmanTable(std::span<const std::uint8_t> bytes) {
    bool defined[2][4] = {};  // [class: 0 DC, 1 AC][table id]
    bool progressive = false;
    std::size_t i = 2;  // after the start-of-image marker
    while (i + 4 <= bytes.size()) {
        if (bytes[i] != 0xFF) {  // padding between segments, which the decoder skips too
            ++i;
            continue;
        }
        const std::uint8_t marker = bytes[i + 1];
        if (marker == 0xFF) {  // a fill byte before a marker
            ++i;
            continue;
        }
        if (marker == 0xD9) return nullptr;  // end of image
        if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            i += 2;
            continue;
        }
        const std::size_t length = static_cast<std::size_t>(bytes[i + 2]) << 8 | bytes[i + 3];
        if (length < 2 || i + 2 + length > bytes.size()) return nullptr;
        const std::span<const std::uint8_t> segment = bytes.subspan(i + 4, length - 2);
        i += 2 + length;
        if (marker == 0xC2) progressive = true;
        if (marker == 0xC4) {
            // One or more tables: class and id, 16 code counts, then the codes' values.
            for (std::size_t k = 0; k + 17 <= segment.size();) {
                const int tableClass = segment[k] >> 4;
                const int id = segment[k] & 0x0F;
                if (tableClass <= 1 && id <= 3) defined[tableClass][id] = true;
                std::size_t values = 0;
                for (std::size_t n = 1; n <= 16; ++n) values += segment[k + n];
                if (values > 256) return "a Huffman table holds more than 256 codes";
                k += 17 + values;
            }
        } else if (marker == 0xDA) {
            if (segment.empty()) return nullptr;
            const std::size_t components = segment[0];
            if (segment.size() < 1 + 2 * components + 3) return nullptr;
            const std::uint8_t spectralStart = segment[1 + 2 * components];
            const std::uint8_t approximationHigh = segment[3 + 2 * components] >> 4;
            // A progressive scan of DC coefficients uses only DC tables (and a refining one none);
            // a scan of AC coefficients only AC tables; a sequential scan both.
            const bool usesDc = !progressive || (spectralStart == 0 && approximationHigh == 0);
            const bool usesAc = !progressive || spectralStart != 0;
            for (std::size_t c = 0; c < components; ++c) {
                const int dc = segment[2 + 2 * c] >> 4;
                const int ac = segment[2 + 2 * c] & 0x0F;
                if (dc > 3 || ac > 3) return nullptr;  // the decoder refuses these ids itself
                if ((usesDc && !defined[0][dc]) || (usesAc && !defined[1][ac]))
                    return "a scan uses a Huffman table that the file does not define";
            }
            // The coded data runs to the next marker that is not a restart or a stuffed zero.
            while (i + 1 < bytes.size() &&
                   !(bytes[i] == 0xFF && bytes[i + 1] != 0x00 && !(bytes[i + 1] >= 0xD0 && bytes[i + 1] <= 0xD7)))
                ++i;
        }
    }
    return nullptr;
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
    if (const char* broken = IsJpeg(bytes) ? BrokenHuffmanTable(bytes) : nullptr) {
        SetError(error, std::string("the image cannot be decoded: ") + broken);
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

ImageData ImageCodec::FitWithin(ImageData image, int maxSide) {
    if (!IsWellFormed(image) || maxSide <= 0 || (image.width <= maxSide && image.height <= maxSide)) return image;
    const int longer = std::max(image.width, image.height);
    const int width = std::max(1, static_cast<int>(static_cast<std::int64_t>(image.width) * maxSide / longer));
    const int height = std::max(1, static_cast<int>(static_cast<std::int64_t>(image.height) * maxSide / longer));
    ImageData scaled;
    scaled.width = width;
    scaled.height = height;
    scaled.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const auto span = [](int index, int to, int from) {
        const int first = static_cast<int>(static_cast<std::int64_t>(index) * from / to);
        const int last = static_cast<int>(static_cast<std::int64_t>(index + 1) * from / to);
        return std::pair{first, std::max(last, first + 1)};
    };
    for (int y = 0; y < height; ++y) {
        const auto [top, bottom] = span(y, height, image.height);
        for (int x = 0; x < width; ++x) {
            const auto [left, right] = span(x, width, image.width);
            std::uint64_t sum[3] = {};
            std::uint64_t alpha = 0;
            for (int sy = top; sy < bottom; ++sy) {
                const std::uint8_t* row = image.rgba.data() + (static_cast<std::size_t>(sy) * image.width + left) * 4;
                for (int sx = left; sx < right; ++sx, row += 4) {
                    sum[0] += static_cast<std::uint64_t>(row[0]) * row[3];
                    sum[1] += static_cast<std::uint64_t>(row[1]) * row[3];
                    sum[2] += static_cast<std::uint64_t>(row[2]) * row[3];
                    alpha += row[3];
                }
            }
            const std::uint64_t count = static_cast<std::uint64_t>(bottom - top) * static_cast<std::uint64_t>(right - left);
            std::uint8_t* out = scaled.rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            for (int c = 0; c < 3; ++c) out[c] = alpha == 0 ? 0 : static_cast<std::uint8_t>((sum[c] + alpha / 2) / alpha);
            out[3] = static_cast<std::uint8_t>((alpha + count / 2) / count);
        }
    }
    return scaled;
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
