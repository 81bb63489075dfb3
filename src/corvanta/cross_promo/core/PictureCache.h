// The cross-promotion's picture cache: a folder of its own inside the data directory that holds at
// most a total size and a number of pictures, the least recently used giving way to new ones, and
// that never writes while the disk's free space is below what the saves keep for themselves.
// Pictures that earlier versions cached in the data directory itself move in as they are asked for.
//
// Used from one thread at a time (the picture worker's): it keeps what it knows of the folder in
// memory, read from the folder on first use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvanta::CrossPromo {

struct PictureCacheLimits {
    static constexpr std::uintmax_t kDefaultMaxBytes = 5u * 1024u * 1024u;
    static constexpr std::size_t kDefaultMaxFiles = 32;
    static constexpr std::uintmax_t kDefaultKeepFreeBytes = 16u * 1024u * 1024u;

    std::uintmax_t maxBytes = kDefaultMaxBytes;  // all cached pictures together
    std::size_t maxFiles = kDefaultMaxFiles;
    // The disk's free space below which nothing more is cached: room the saves can count on.
    std::uintmax_t keepFreeBytes = kDefaultKeepFreeBytes;
};

class PictureCache {
public:
    // The cache's folder name inside the data directory.
    static constexpr const char* kFolderName = "promo-cache";

    // legacyFolder: where pictures were cached before they had a folder of their own (the data
    // directory); empty when there is no such place to look.
    PictureCache(std::filesystem::path folder, PictureCacheLimits limits, std::filesystem::path legacyFolder = {});

    // Every name is a plain picture file name (see Extensions::IsPlainImageFileName); for any other
    // nothing is read, written or removed.
    //
    // What is cached under the name, now the most recently used; nothing when it is not cached.
    // A picture an earlier version left in the legacy folder is moved in first (moved = true). A
    // file that cannot be read, or has grown larger than the cache may hold, is dropped, with the
    // reason in problem.
    std::optional<std::vector<std::uint8_t>> Read(const std::string& name, bool& moved, std::string& problem);
    // Caches the bytes under the name (in place of what it held), dropping the least recently used
    // pictures to make room. False with the reason when they are not kept: larger than the whole
    // cache, too little free space on the disk, or a failed write.
    bool Store(const std::string& name, const std::vector<std::uint8_t>& bytes, std::string& reason);
    // Removes the picture (a damaged one, say).
    void Drop(const std::string& name);

    const std::filesystem::path& Folder() const { return m_folder; }
    const PictureCacheLimits& Limits() const { return m_limits; }
    std::uintmax_t TotalBytes();
    std::size_t Count();

private:
    struct Entry {
        std::uintmax_t bytes = 0;
        std::filesystem::file_time_type used;
    };

    // Once: the folder's pictures with their sizes and last uses, trimmed to the limits (which may
    // have been lowered since they were written). Files that are not pictures are left alone.
    void Scan();
    bool AdoptLegacy(const std::string& name);
    // Drops the least recently used pictures, never keep, until room more bytes and one more file fit.
    void MakeRoom(std::uintmax_t room, std::size_t files, const std::string& keep);
    void Touch(const std::string& name);

    std::filesystem::path m_folder;
    PictureCacheLimits m_limits;
    std::filesystem::path m_legacyFolder;
    std::map<std::string, Entry> m_entries;
    std::uintmax_t m_totalBytes = 0;
    bool m_scanned = false;
};

}  // namespace Corvanta::CrossPromo
