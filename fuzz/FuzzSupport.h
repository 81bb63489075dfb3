// What every fuzz target shares: a scratch directory of its own process for the files the code
// under test reads and writes, and the shipped assets read once at start.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/files/Files.h"

namespace GlimoraFuzz {

// A directory under the system's temporary directory ($TMPDIR), named after the process and
// removed with everything in it when the process ends normally. A crashing run leaves it for a look.
class ScratchDirectory {
public:
    ScratchDirectory()
        : m_path(std::filesystem::temp_directory_path() / ("glimora-fuzz-" + std::to_string(::getpid()))) {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The named subdirectory, emptied: one run's files never meet the next run's.
    std::filesystem::path Fresh(std::string_view name) const {
        const std::filesystem::path directory = m_path / name;
        std::error_code ec;
        std::filesystem::remove_all(directory, ec);
        std::filesystem::create_directories(directory);
        return directory;
    }

private:
    std::filesystem::path m_path;
};

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A file's bytes as a text; empty when it cannot be read.
inline std::string ReadWhole(const std::filesystem::path& path) { return Platform::Files::ReadText(path).value_or(""); }

// A shipped asset; a target cannot work without its assets, so a missing one ends the process.
inline std::string ShippedAsset(const std::filesystem::path& relative) {
    const std::filesystem::path path = std::filesystem::path(GLIMORA_SOURCE_ASSETS_DIR) / relative;
    auto text = Platform::Files::ReadText(path);
    if (!text) {
        std::fprintf(stderr, "fuzz: cannot read the shipped asset %s\n", path.c_str());
        std::abort();
    }
    return std::move(*text);
}

}  // namespace GlimoraFuzz
