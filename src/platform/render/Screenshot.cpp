/*
 * Encodes a frame as PNG in memory and then writes the bytes to the path, logging an error and
 * returning false at the first step that fails.
 */
#include "platform/render/Screenshot.h"

#include "platform/files/Files.h"
#include "platform/images/ImageCodec.h"

namespace Platform {

bool SaveFrameAsPng(const std::filesystem::path& path, const ImageData& frame, Log& log) {
    const std::vector<std::uint8_t> png = ImageCodec::EncodePng(frame);
    // An empty buffer is how a failed encoding shows.
    if (png.empty()) {
        log.Error("cannot encode the screenshot " + path.string());
        return false;
    }
    std::string error;
    if (!Files::WriteBytes(path, png, &error)) {
        log.Error("cannot write the screenshot " + path.string() + ": " + error);
        return false;
    }
    return true;
}

}  // namespace Platform
