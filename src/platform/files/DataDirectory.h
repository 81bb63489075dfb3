// Where the app keeps what lasts between runs.
#pragma once

#include <filesystem>
#include <optional>

namespace Platform {

// The override when given; otherwise $XDG_DATA_HOME/glimora-word, falling back to
// ~/.local/share/glimora-word, and to ./glimora-data when there is no home either.
std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& override);

}  // namespace Platform
