// A drawn frame saved as a PNG file, written whole or not at all.
#pragma once

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/SpriteStore.h"

namespace Platform {

// False, with an error line naming the file, when the frame cannot be encoded or written; a full
// disk then leaves the old picture (or none), never a torn one that looks like a picture.
bool SaveFrameAsPng(const std::filesystem::path& path, const ImageData& frame, Log& log);

}  // namespace Platform
