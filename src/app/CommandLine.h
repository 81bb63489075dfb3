// The program's options, parsed from the command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/CalendarDate.h"

namespace Glimora::App {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<std::uint64_t> frames;  // run this many frames, then exit
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<std::filesystem::path> settingsFile;
    std::optional<std::filesystem::path> screenshotFile;  // the last frame, saved at exit
    std::optional<std::filesystem::path> scriptFile;      // input to play
    bool autoplay = false;                                // a bot plays the puzzles
    std::optional<std::filesystem::path> autoplayShots;   // where the bot keeps a screenshot per puzzle
    std::optional<std::uint32_t> seed;                    // the run's seed: the game's choices repeat
    bool verbose = false;  // every log line on the terminal, not only warnings and errors
    std::optional<Platform::CalendarDate> date;           // the day taken as today (the daily puzzle)
};

// Headless runs repeat themselves with this seed unless --seed gives another.
inline constexpr std::uint32_t kHeadlessSeed = 20261223u;
// And they take this day as today unless --date gives another.
inline const Platform::CalendarDate kHeadlessDate{2026, 12, 25};

struct CommandLineError {
    std::string message;  // one line, without the program name
};

std::variant<CommandLine, CommandLineError> ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace Glimora::App
