/*
 * Finds a text file by trying each root folder with each extension, then reads the file found.
 */
#include "platform/resources/TextResources.h"

#include <system_error>

#include "platform/files/Files.h"

namespace Platform {

std::optional<std::filesystem::path> TextResources::Locate(std::string_view name) const {
    static constexpr std::string_view kExtensions[] = {"", ".txt", ".json", ".csv"};
    if (name.empty()) return std::nullopt;
    for (const auto& root : m_roots) {
        for (const std::string_view ext : kExtensions) {
            // The root order outranks the extension order: "intro.csv" in the first root beats a
            // plain "intro" in the second.
            std::filesystem::path candidate = root / (std::string(name) + std::string(ext));
            // With an error code, a missing or unreadable folder counts as no match instead of
            // throwing.
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> TextResources::LoadText(std::string_view name) const {
    const auto path = Locate(name);
    if (!path) return std::nullopt;
    // One read at the file's size.
    return Files::ReadText(*path);
}

}  // namespace Platform
