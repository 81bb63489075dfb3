// File access for what the app keeps: every write replaces its file atomically, so a crash or a
// power cut during a save leaves either the old file or the new one, never a torn one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Files {

inline constexpr std::uintmax_t kNoSizeLimit = UINTMAX_MAX;

// A file, not a directory.
bool Exists(const std::filesystem::path& path);
// The whole content of a regular file. A directory, a device, a FIFO or a file larger than
// maxBytes is refused, with the reason in error, without reading it and without waiting.
std::optional<std::string> ReadText(const std::filesystem::path& path, std::string* error = nullptr,
                                    std::uintmax_t maxBytes = kNoSizeLimit);
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path, std::string* error = nullptr,
                                                   std::uintmax_t maxBytes = kNoSizeLimit);

// The first bytes of a regular file, at most maxBytes of them (all of a smaller file); none, with
// the reason in error, as ReadBytes refuses.
std::optional<std::vector<std::uint8_t>> ReadPrefix(const std::filesystem::path& path, std::size_t maxBytes,
                                                    std::string* error = nullptr);

// Why a read gave nothing.
enum class ReadFailure {
    Missing,     // no such file
    NotAFile,    // a directory, a device or a pipe
    TooLarge,    // more than the reader takes
    Unreadable,  // there, but the system refuses it (permissions, an I/O error)
};
// The whole file when it holds at most maxBytes; otherwise none, with why in failure and error.
// Never waits for a writer, as a pipe would make it.
std::optional<std::string> ReadText(const std::filesystem::path& path, std::uintmax_t maxBytes, ReadFailure* failure,
                                    std::string* error = nullptr);

// Writes to a temporary file in the same directory, flushes it to the disk, renames it over the
// target and flushes the directory. Creates missing parent directories. False with the reason in
// error when anything fails; the old file is then untouched.
bool WriteText(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);
bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                std::string* error = nullptr);

// Deletes the file if there is one; true when no file is left.
bool Delete(const std::filesystem::path& path);

// Moves the file aside to a free name "<name>.<stamp>.corrupt" next to it and returns that path.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view stamp,
                                               std::string* error = nullptr);
// Moves the file to "<name><extension>" in its own directory, or to "<name>-1<extension>",
// "<name>-2<extension>"... when that is taken, never over another file, and returns that path.
std::optional<std::filesystem::path> MoveToFreeName(const std::filesystem::path& path, std::string_view name,
                                                    std::string_view extension, std::string* error = nullptr);
// Copies the file byte for byte to the free name MoveAside would pick, and leaves it where it is.
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& path, std::string_view stamp,
                                               std::string* error = nullptr);

}  // namespace Platform::Files
