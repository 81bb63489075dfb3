/*
 * Keeps images by texture id, which is the index in m_images, and sprites by group and id, each
 * carrying the id of its image. Loading a manifest takes the sizes from the file headers and
 * leaves the pixels for later. They then come at once, through Image, or in three steps: DecodeJob
 * copies out the input, RunDecodeJob works on that copy alone, and FinishDecode stores the pixels
 * or marks the image failed. ReleasePixels drops pixels that can be decoded again, and the same
 * steps bring them back.
 */
#include "platform/render/SpriteStore.h"

#include <stb_image.h>

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/files/Files.h"

namespace Platform {

// stb takes the length as an int, so longer input is refused before the cast. On failure out is
// left as it was.
bool DecodeImage(const std::vector<std::uint8_t>& bytes, ImageData& out) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    int width = 0;
    int height = 0;
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds: a 10 x 10 picture without alpha still gives 400
    // bytes, not 300.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) return false;
    out.width = width;
    out.height = height;
    out.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return true;
}

// Works on the cut-off head of a file as well, as long as the header lies within it.
bool SpriteStore::ReadImageSize(const std::vector<std::uint8_t>& bytes, int& width, int& height) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    int channels = 0;
    return stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) != 0 &&
           width > 0 && height > 0;
}

// The entry gets neither file nor encoded bytes, so its pixels could not be made again; that is
// what ReleasePixels checks before dropping any.
int SpriteStore::AddImage(ImageData image) {
    StoredImage stored;
    stored.width = image.width;
    stored.height = image.height;
    stored.pixels = std::make_shared<const ImageData>(std::move(image));
    m_images.push_back(std::move(stored));
    return static_cast<int>(m_images.size()) - 1;
}

SpriteHandle SpriteStore::AddSprite(const std::string& groupId, const std::string& id, int textureId,
                                    std::array<int, 4> border) {
    // The size is known before the pixels are decoded.
    const bool known = textureId >= 0 && textureId < static_cast<int>(m_images.size());
    // An unknown texture id still gives a registered sprite, of size 0 x 0.
    const StoredImage* size = known ? &m_images[static_cast<std::size_t>(textureId)] : nullptr;
    auto sprite = std::make_shared<Sprite>(id, size ? size->width : 0, size ? size->height : 0);
    sprite->textureId = textureId;
    sprite->borderLeft = border[0];
    sprite->borderBottom = border[1];
    sprite->borderRight = border[2];
    sprite->borderTop = border[3];
    auto& members = m_groups[groupId];
    for (auto& [memberId, handle] : members)
        if (memberId == id) {
            // A repeated id takes over the old place in the group, so the order holds; handles
            // given out before still show the old sprite.
            handle = sprite;
            return sprite;
        }
    members.emplace_back(id, sprite);
    return sprite;
}

SpriteHandle SpriteStore::Find(const std::string& groupId, const std::string& id) const {
    const auto group = m_groups.find(groupId);
    if (group == m_groups.end()) return nullptr;
    for (const auto& [memberId, handle] : group->second)
        if (memberId == id) return handle;
    return nullptr;
}

std::vector<SpriteHandle> SpriteStore::Group(const std::string& groupId) const {
    std::vector<SpriteHandle> sprites;
    const auto group = m_groups.find(groupId);
    if (group != m_groups.end())
        for (const auto& member : group->second) sprites.push_back(member.second);
    return sprites;
}

// Sorted by id, as the map keeps them, not in manifest order.
std::vector<std::string> SpriteStore::GroupIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, members] : m_groups) ids.push_back(id);
    return ids;
}

// The pointer holds until the next image is added, since growing m_images may move its entries.
SpriteStore::StoredImage* SpriteStore::Stored(int textureId) const {
    if (textureId < 0 || textureId >= static_cast<int>(m_images.size())) return nullptr;
    return &m_images[static_cast<std::size_t>(textureId)];
}

// Decodes on the calling thread when needed. The result stays valid while images are added,
// because the pixels live outside m_images, but ReleasePixels may end it.
const ImageData* SpriteStore::Image(int textureId) const {
    StoredImage* stored = Stored(textureId);
    if (stored == nullptr || stored->failed) return nullptr;
    if (!stored->pixels)
        if (const std::optional<ImageDecodeJob> job = DecodeJob(textureId)) FinishDecode(textureId, RunDecodeJob(*job));
    return stored->pixels.get();
}

// The caller shares ownership, so these pixels outlive a ReleasePixels.
std::shared_ptr<const ImageData> SpriteStore::DecodedImage(int textureId) const {
    const StoredImage* stored = Stored(textureId);
    return stored != nullptr ? stored->pixels : nullptr;
}

bool SpriteStore::ImageSize(int textureId, int& width, int& height) const {
    const StoredImage* stored = Stored(textureId);
    if (stored == nullptr) return false;
    width = stored->width;
    height = stored->height;
    return true;
}

bool SpriteStore::IsDecoded(int textureId) const {
    const StoredImage* stored = Stored(textureId);
    return stored != nullptr && stored->pixels != nullptr;
}

// Nothing marks a job as handed out, so asking twice before the result is back gives two jobs;
// FinishDecode keeps the first result.
std::optional<ImageDecodeJob> SpriteStore::DecodeJob(int textureId) const {
    const StoredImage* stored = Stored(textureId);
    if (stored == nullptr || stored->failed || stored->pixels) return std::nullopt;
    // The file is named only when no encoded bytes are kept; RunDecodeJob picks its input by
    // whether that path is empty.
    return ImageDecodeJob{textureId, stored->encoded.empty() ? stored->file : std::filesystem::path(), stored->encoded,
                          stored->width, stored->height};
}

ImageDecodeResult SpriteStore::RunDecodeJob(const ImageDecodeJob& job) {
    ImageDecodeResult result;
    std::optional<std::vector<std::uint8_t>> read;
    if (!job.file.empty()) {
        read = Files::ReadBytes(job.file);
        result.unreadable = !read;
        if (!read) return result;
    }
    ImageData decoded;
    // Sprites already carry the header's size, so a file that was 64 x 64 at load and is 128 x 64
    // now gives no pixels and counts as undecodable, not unreadable.
    if (DecodeImage(read ? *read : job.encoded, decoded) && decoded.width == job.width && decoded.height == job.height)
        result.pixels = std::move(decoded);
    return result;
}

void SpriteStore::FinishDecode(int textureId, ImageDecodeResult result) const {
    StoredImage* stored = Stored(textureId);
    // A late result, good or bad, changes nothing once the image is settled.
    if (stored == nullptr || stored->failed || stored->pixels) return;
    if (result.pixels) {
        stored->pixels = std::make_shared<const ImageData>(std::move(*result.pixels));
        return;
    }
    // Without this mark, Image would decode and log again at every draw.
    stored->failed = true;
    stored->encoded = {};
    if (m_log != nullptr) m_log->Error((result.unreadable ? "sprites: cannot load " : "sprites: cannot decode ") + stored->source);
}

void SpriteStore::ReleasePixels(int textureId) const {
    StoredImage* stored = Stored(textureId);
    if (stored != nullptr && (!stored->file.empty() || !stored->encoded.empty())) stored->pixels.reset();
}

int SpriteStore::LoadManifest(const std::filesystem::path& assetsDir, Log& log) {
    const auto manifestPath = assetsDir / "sprites" / "manifest.json";
    std::string error;
    const auto text = Files::ReadText(manifestPath, &error);
    if (!text) {
        log.Error("sprites: " + error);
        return 0;
    }
    // With exceptions off, broken JSON gives a discarded value, which the object test below turns
    // away.
    const auto manifest = nlohmann::json::parse(*text, nullptr, false);
    if (!manifest.is_object() || !manifest.contains("groups") || !manifest["groups"].is_array()) {
        log.Error("sprites: " + manifestPath.string() + " is not a sprite manifest");
        return 0;
    }
    m_log = &log;
    int loaded = 0;
    for (const auto& group : manifest["groups"]) {
        if (!group.is_object() || !group.contains("id") || !group["id"].is_string() || !group.contains("sprites") ||
            !group["sprites"].is_array())
            continue;
        const std::string groupId = group["id"].get<std::string>();
        for (const auto& entry : group["sprites"]) {
            if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("file") ||
                !entry["file"].is_string())
                continue;
            const std::string file = entry["file"].get<std::string>();
            // The manifest names files below the sprite folder only.
            const std::filesystem::path relative(file);
            // Joining an absolute path to the sprite folder would drop the folder, so it is
            // refused first. The ".." test looks at the whole text, so "a..b.png" is refused too.
            if (relative.is_absolute() || file.find("..") != std::string::npos) {
                log.Error("sprites: entry " + file + " points outside the sprite folder");
                continue;
            }
            const std::filesystem::path path = assetsDir / "sprites" / relative;
            // Only the head of a file is read now, for its size; the rest when it is first drawn.
            auto bytes = Files::ReadPrefix(path, kHeadBytes);
            StoredImage image;
            bool sized = bytes && ReadImageSize(*bytes, image.width, image.height);
            // Only a head of the full 4096 bytes can have more behind it; a 300-byte file without
            // a readable header was seen whole and is not read again.
            const bool whole = bytes && !sized && bytes->size() == kHeadBytes;
            if (whole) {  // a header further in than the head (a JPEG with a large preamble)
                bytes = Files::ReadBytes(path);
                sized = bytes && ReadImageSize(*bytes, image.width, image.height);
            }
            if (!sized) {
                log.Error("sprites: cannot load " + path.string());
                continue;
            }
            // Bytes known to be the whole file are kept: a 1500-byte icon is not read again, while
            // a 20000-byte file with its header in the head is read at each decode. At exactly
            // 4096 bytes the end is unknown, so the path is kept.
            if (whole || bytes->size() < kHeadBytes) image.encoded = std::move(*bytes);
            else image.file = path;
            image.source = path.string();
            // Left, bottom, right, top. A side that is no integer stays 0 and the rest are
            // clamped: [-3, 8, 5000, "x"] becomes 0, 8, 4096, 0.
            std::array<int, 4> border{};
            if (entry.contains("border") && entry["border"].is_array() && entry["border"].size() == 4)
                for (std::size_t k = 0; k < 4; ++k)
                    if (entry["border"][k].is_number_integer()) border[k] = std::clamp(entry["border"][k].get<int>(), 0, 4096);
            // The image goes in first, because AddSprite looks up its size by index.
            m_images.push_back(std::move(image));
            AddSprite(groupId, entry["id"].get<std::string>(), static_cast<int>(m_images.size()) - 1, border);
            ++loaded;
        }
    }
    // A repeated sprite id is counted each time.
    return loaded;
}

}  // namespace Platform
