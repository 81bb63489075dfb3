/*
 * Picks per-user directories from the environment, taking the first candidate that qualifies;
 * nothing is created or looked up on disk here.
 */
#include "platform/files/DataDirectory.h"

#include <cstdlib>

namespace Platform {

namespace {

// The variable's value when it is an absolute path.
std::optional<std::filesystem::path> AbsoluteFrom(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as unset, so the caller goes on to its next choice.
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace

std::optional<std::filesystem::path> ResolveDataDirectory(const std::optional<std::filesystem::path>& override) {
    // A non-empty override is taken as it stands, even a relative one; the absolute-path rule
    // applies to the variables only.
    if (override && !override->empty()) return *override;
    if (const auto xdg = AbsoluteFrom("XDG_DATA_HOME")) return *xdg / "glimora-word";
    if (const auto home = AbsoluteFrom("HOME")) return *home / ".local" / "share" / "glimora-word";
    return std::nullopt;
}

std::optional<std::filesystem::path> ResolveStateDirectory() {
    if (const auto xdg = AbsoluteFrom("XDG_STATE_HOME")) return *xdg / "glimora-word";
    if (const auto home = AbsoluteFrom("HOME")) return *home / ".local" / "state" / "glimora-word";
    return std::nullopt;
}

}  // namespace Platform
