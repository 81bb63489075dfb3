#include "platform/files/DataDirectory.h"

#include <cstdlib>

namespace Platform {

std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& override) {
    if (override && !override->empty()) return *override;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative value.
    if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "glimora-word";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / "glimora-word";
    return std::filesystem::path("glimora-data");
}

}  // namespace Platform
