// The app's persistent data directory, created on first use.
#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

class Storage {
public:
    explicit Storage(std::filesystem::path dataDirectory) : m_dataDirectory(std::move(dataDirectory)) {}

    const std::filesystem::path& DataDirectory() const { return m_dataDirectory; }
    // The path of a file in the data directory; the directory is created when it is missing.
    std::filesystem::path PathOf(std::string_view fileName) const;

private:
    std::filesystem::path m_dataDirectory;
};

}  // namespace Platform
