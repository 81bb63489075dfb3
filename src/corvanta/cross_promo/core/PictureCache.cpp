/*
 * Keeps pictures in one folder within a byte and a file limit, guided by an in-memory index of
 * sizes and last uses. The constructor leaves the disk alone; the index is filled from the folder
 * by the first read, store or size query. Reading refreshes a picture's last use, and storing
 * evicts the oldest ones first. The index and the byte total must change together, since eviction
 * trusts both, and no lock guards them.
 */
#include "corvanta/cross_promo/core/PictureCache.h"

#include <system_error>
#include <utility>

#include "corvanta/cross_promo/core/Extensions.h"
#include "platform/files/Files.h"

namespace Corvanta::CrossPromo {

namespace fs = std::filesystem;

namespace {

// Rounds to the nearest tenth in integers, with a unit of 1024 * 1024 bytes: 5300000 bytes give 51
// tenths, so "5.1 MB".
std::string MiB(std::uintmax_t bytes) {
    const std::uintmax_t tenths = (bytes * 10 + 512 * 1024) / (1024 * 1024);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

}  // namespace

PictureCache::PictureCache(fs::path folder, PictureCacheLimits limits, fs::path legacyFolder)
    : m_folder(std::move(folder)), m_limits(limits), m_legacyFolder(std::move(legacyFolder)) {}

// The flag is set before the folder is read, so a missing folder simply leaves the index empty and
// is not tried again.
void PictureCache::Scan() {
    if (m_scanned) return;
    m_scanned = true;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!Extensions::IsPlainImageFileName(name) || !entry.is_regular_file(ec)) continue;
        const std::uintmax_t bytes = entry.file_size(ec);
        if (ec) continue;
        const fs::file_time_type used = entry.last_write_time(ec);
        if (ec) continue;
        m_entries[name] = Entry{bytes, used};
        m_totalBytes += bytes;
    }
    MakeRoom(0, 0, {});
}

// Not const: the first call may scan the folder and delete files to meet the limits.
std::uintmax_t PictureCache::TotalBytes() {
    Scan();
    return m_totalBytes;
}

std::size_t PictureCache::Count() {
    Scan();
    return m_entries.size();
}

// With 32 files at a limit of 32 and files = 1, one picture goes, as 31 + 1 fits. Room is not
// guaranteed: the loop gives up when only keep is left. It ends because indexed names are plain
// ones, which Drop does remove.
void PictureCache::MakeRoom(std::uintmax_t room, std::size_t files, const std::string& keep) {
    while (!m_entries.empty() &&
           (m_totalBytes + room > m_limits.maxBytes || m_entries.size() + files > m_limits.maxFiles)) {
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->first != keep && (oldest == m_entries.end() || it->second.used < oldest->second.used)) oldest = it;
        if (oldest == m_entries.end()) return;
        // A copy, because Drop still needs the name for the file's path after erasing the entry
        // that owns this key.
        Drop(std::string(oldest->first));
    }
}

void PictureCache::Touch(const std::string& name) {
    const auto it = m_entries.find(name);
    if (it == m_entries.end()) return;
    // The file's time is its last use, so the order survives the run; the entry keeps it even
    // where the file system refuses the change.
    it->second.used = fs::file_time_type::clock::now();
    std::error_code ec;
    fs::last_write_time(m_folder / name, it->second.used, ec);
}

bool PictureCache::AdoptLegacy(const std::string& name) {
    if (m_legacyFolder.empty()) return false;
    const fs::path old = m_legacyFolder / name;
    std::error_code ec;
    // symlink_status does not follow links, so a symbolic link is not adopted.
    if (!fs::is_regular_file(fs::symlink_status(old, ec))) return false;
    const std::uintmax_t bytes = fs::file_size(old, ec);
    if (ec || bytes > m_limits.maxBytes) return false;  // left where it is: not ours to judge
    // The error is not checked here: without the folder the rename fails and reports it.
    fs::create_directories(m_folder, ec);
    MakeRoom(bytes, 1, name);
    // A rename within the data directory's disk: no copy, no extra space, and never half done.
    fs::rename(old, m_folder / name, ec);
    if (ec) return false;
    m_entries[name] = Entry{bytes, fs::file_time_type::clock::now()};
    m_totalBytes += bytes;
    return true;
}

// A plain miss leaves problem untouched, which lets the caller tell it from a damaged file. moved
// stays true even if the adopted file then cannot be read.
std::optional<std::vector<std::uint8_t>> PictureCache::Read(const std::string& name, bool& moved, std::string& problem) {
    moved = false;
    // Nothing but the cache's own pictures is ever read, moved, written or removed.
    if (!Extensions::IsPlainImageFileName(name)) return std::nullopt;
    Scan();
    if (m_entries.find(name) == m_entries.end()) {
        moved = AdoptLegacy(name);
        if (!moved) return std::nullopt;
    }
    // The file may have changed behind the cache's back; what it may hold bounds what is read.
    std::error_code ec;
    // On an error file_size returns the largest value, which passes the comparison; testing ec
    // afterwards keeps that from counting as too large, and the read below reports the failure.
    if (fs::file_size(m_folder / name, ec) > m_limits.maxBytes && !ec) {
        problem = "the file is larger than the cache may hold";
        Drop(name);
        return std::nullopt;
    }
    std::string error;
    auto bytes = Platform::Files::ReadBytes(m_folder / name, &error);
    if (!bytes) {
        problem = error;
        Drop(name);
        return std::nullopt;
    }
    Touch(name);
    return bytes;
}

// The size and disk space checks come before anything is dropped, so a picture they refuse leaves
// the one cached under that name in place.
bool PictureCache::Store(const std::string& name, const std::vector<std::uint8_t>& bytes, std::string& reason) {
    if (!Extensions::IsPlainImageFileName(name)) {
        reason = "not a plain picture file name";
        return false;
    }
    Scan();
    const std::uintmax_t size = bytes.size();
    if (size > m_limits.maxBytes) {
        reason = "it is " + MiB(size) + ", more than the cache's limit of " + MiB(m_limits.maxBytes);
        return false;
    }
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    const fs::space_info space = fs::space(m_folder, ec);
    // Space that eviction would free is not counted. If the free space cannot be queried, the
    // check is skipped.
    if (!ec && space.available < size + m_limits.keepFreeBytes) {
        reason = "the disk has " + MiB(space.available) + " free, and " + MiB(m_limits.keepFreeBytes) +
                 " are kept for the saves";
        return false;
    }
    // This also takes the old size out of the total, which the new entry below would not do.
    Drop(name);  // a picture cached under the name before gives way to the new one
    MakeRoom(size, 1, name);
    if (!Platform::Files::WriteBytes(m_folder / name, bytes, &reason)) return false;
    m_entries[name] = Entry{size, fs::file_time_type::clock::now()};
    m_totalBytes += size;
    return true;
}

// The file is deleted even when the index does not know the name.
void PictureCache::Drop(const std::string& name) {
    if (!Extensions::IsPlainImageFileName(name)) return;
    const auto it = m_entries.find(name);
    if (it != m_entries.end()) {
        m_totalBytes -= it->second.bytes;
        m_entries.erase(it);
    }
    Platform::Files::Delete(m_folder / name);
}

}  // namespace Corvanta::CrossPromo
