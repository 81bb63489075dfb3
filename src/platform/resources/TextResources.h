// Text resources looked up by name in the asset folders, the first match winning.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class TextResources {
public:
    TextResources() = default;
    explicit TextResources(std::vector<std::filesystem::path> roots) : m_roots(std::move(roots)) {}

    void AddRoot(std::filesystem::path root) { m_roots.push_back(std::move(root)); }
    const std::vector<std::filesystem::path>& Roots() const { return m_roots; }

    // The named resource: a file called name, or name with one of the text extensions
    // (".txt", ".json", ".csv"), tried in that order in each root in turn.
    std::optional<std::string> LoadText(std::string_view name) const;
    std::optional<std::filesystem::path> Locate(std::string_view name) const;

private:
    std::vector<std::filesystem::path> m_roots;
};

}  // namespace Platform
