// Where the app keeps what lasts between runs.
#pragma once

#include <filesystem>
#include <optional>

namespace Platform {

// The override when given; otherwise $XDG_DATA_HOME/glimora-word, else
// $HOME/.local/share/glimora-word, as the XDG base directory rules say (a relative value of either
// variable is ignored). None when neither names a place: a run must not then keep its progress
// in whatever directory it happened to be started from.
std::optional<std::filesystem::path> ResolveDataDirectory(const std::optional<std::filesystem::path>& override);

// Where the app keeps what it writes about its runs (the log): $XDG_STATE_HOME/glimora-word, else
// $HOME/.local/state/glimora-word, by the same rules. None when neither names a place.
std::optional<std::filesystem::path> ResolveStateDirectory();

}  // namespace Platform
