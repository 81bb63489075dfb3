/*
 * Checks for an app's pictures in the cache folder and loads them from there. Catalogue paths are
 * cut to their last "/" segment, and a name must pass the plain picture file name check before the
 * disk is touched. No result is kept, so a repeated call goes to the disk again.
 */
#include "corvanta/cross_promo/core/Item.h"

#include "corvanta/cross_promo/core/Extensions.h"
#include "platform/files/Files.h"

namespace Corvanta::CrossPromo {

namespace {

bool CachedFileExists(const std::filesystem::path& cacheDirectory, const std::string& path) {
    const std::string name = Extensions::LastSplit(path, '/');
    return Extensions::IsPlainImageFileName(name) && Platform::Files::Exists(cacheDirectory / name);
}

}  // namespace

bool Item::IconExists(const std::filesystem::path& cacheDirectory) const { return CachedFileExists(cacheDirectory, icon); }

bool Item::ThumbExists(const std::filesystem::path& cacheDirectory) const {
    return CachedFileExists(cacheDirectory, thumbnail);
}

Platform::TextureHandle Item::GetIconTexture(const std::filesystem::path& cacheDirectory) const {
    return GetTexture(cacheDirectory, Extensions::LastSplit(icon, '/'));
}

Platform::TextureHandle Item::GetThumbTexture(const std::filesystem::path& cacheDirectory) const {
    return GetTexture(cacheDirectory, Extensions::LastSplit(thumbnail, '/'));
}

// Uses path as it stands, without cutting it to its last segment; the icon and thumbnail getters
// do that before calling.
Platform::TextureHandle Item::GetTexture(const std::filesystem::path& cacheDirectory, const std::string& path) {
    // Only names that can have been cached are looked up: nothing outside the folder is read.
    if (!Extensions::IsPlainImageFileName(path)) return nullptr;
    const std::filesystem::path file = cacheDirectory / path;
    if (!Platform::Files::Exists(file)) return nullptr;
    return Extensions::ToTexture(file);
}

}  // namespace Corvanta::CrossPromo
