// The images and sprites the game draws: pixels decoded on first use, sprites looked up by group
// and id.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Sprite.h"

namespace Platform {

// Straight (not premultiplied) RGBA pixels, rows top to bottom.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// What decoding one image takes, copied out of the store so that it can run on any thread.
struct ImageDecodeJob {
    int textureId = -1;
    std::filesystem::path file;           // read first, when the bytes are not kept
    std::vector<std::uint8_t> encoded;    // else these
    int width = 0;                        // as the header said; a decode of another size is refused
    int height = 0;
};

// What a decode job gave: the pixels, or why there are none.
struct ImageDecodeResult {
    std::optional<ImageData> pixels;
    bool unreadable = false;  // the file could not be read (else: not that image)
};

class SpriteStore {
public:
    // Reads <dir>/sprites/manifest.json and the head of every file it names, for the image's size:
    // the rest of a file is read and decoded the first time its pixels are asked for, so a run that
    // draws little reads and decodes little. A missing entry or one whose header is not an image is
    // one error line and is left out; an image that cannot be read or decoded later is one error
    // line then. The log must outlive the store.
    // Returns the number of sprites loaded.
    int LoadManifest(const std::filesystem::path& assetsDir, Log& log);

    // Adds an image (a generated or downloaded picture); returns its texture id.
    int AddImage(ImageData image);
    // Adds a sprite that shows a whole image; border: left, bottom, right, top pixels that a sliced
    // image keeps unstretched.
    SpriteHandle AddSprite(const std::string& groupId, const std::string& id, int textureId,
                           std::array<int, 4> border = {});

    // The sprite, or nullptr.
    SpriteHandle Find(const std::string& groupId, const std::string& id) const;
    std::vector<SpriteHandle> Group(const std::string& groupId) const;
    std::vector<std::string> GroupIds() const;
    // The pixels (decoded now if they are not yet), or nullptr for no such or an undecodable image.
    const ImageData* Image(int textureId) const;
    int ImageCount() const { return static_cast<int>(m_images.size()); }

    // Decoding off the frame thread: the pixels when they are decoded already (nothing is decoded
    // here), the work that decodes them, and its result handed back on the frame thread.
    std::shared_ptr<const ImageData> DecodedImage(int textureId) const;
    // None for no such image, one that failed, or one decoded already.
    std::optional<ImageDecodeJob> DecodeJob(int textureId) const;
    // Any thread: reads and decodes.
    static ImageDecodeResult RunDecodeJob(const ImageDecodeJob& job);
    // The job's result; no pixels is the image's one error line, and it is not tried again.
    void FinishDecode(int textureId, ImageDecodeResult result) const;
    // Lets go of the decoded pixels of an image read from a file (a renderer that has uploaded
    // them has its own copy): they are read and decoded again when next asked for. Pictures added
    // at run time have no file and are kept.
    void ReleasePixels(int textureId) const;
    // The image's size, known from its header before it is decoded; false for no such image.
    bool ImageSize(int textureId, int& width, int& height) const;
    // Whether the pixels of the image are held decoded now.
    bool IsDecoded(int textureId) const;

private:
    struct StoredImage {
        int width = 0;
        int height = 0;
        std::shared_ptr<const ImageData> pixels;  // once decoded
        std::vector<std::uint8_t> encoded;        // a small file kept whole, decoded on first use
        std::filesystem::path file;               // else the file, read at each decode
        std::string source;                       // for the error line of a failed decode
        bool failed = false;
    };
    StoredImage* Stored(int textureId) const;
    // How much of a file is read at load for its header.
    static constexpr std::size_t kHeadBytes = 4096;
    // The pixel size of an image, read from its header alone; false when it is not an image.
    static bool ReadImageSize(const std::vector<std::uint8_t>& bytes, int& width, int& height);

    mutable std::vector<StoredImage> m_images;
    Log* m_log = nullptr;
    std::map<std::string, std::vector<std::pair<std::string, SpriteHandle>>> m_groups;  // members in manifest order
};

// Decodes PNG or JPEG bytes; false when they are not an image.
bool DecodeImage(const std::vector<std::uint8_t>& bytes, ImageData& out);

}  // namespace Platform
