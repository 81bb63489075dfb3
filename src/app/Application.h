// The program around the game: settings, assets, the chosen backends and the frame loop.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/GameRuntime.h"
#include "platform/config/Settings.h"
#include "platform/core/Log.h"
#include "platform/files/LogFile.h"
#include "platform/host/Host.h"

namespace Glimora::App {

class Application {
public:
    explicit Application(CommandLine options);
    ~Application();

    // Runs until the frame limit, a quit request or a termination signal (INT, TERM or HUP);
    // returns the exit code.
    int Run();

    Platform::Log& GetLog() { return m_log; }
    const Platform::Settings& GetSettings() const { return m_settings; }
    const std::filesystem::path& AssetsDirectory() const { return m_assetsDir; }
    const std::filesystem::path& DataDirectory() const { return m_dataDir; }

private:
    // Settings, the script, the host, the data directory and the game; the exit code when the run
    // cannot go on (a file on the command line that cannot be used, the data directory in use).
    std::optional<int> Prepare();
    // What the settings ask of the host, each value within its range.
    Platform::HostOptions HostOptionsFromSettings();
    // One line when the first frame is done, for whoever watches the log to time the start.
    void ReportFirstFrame();

    // When the program came to life, for the time to its first frame.
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
    CommandLine m_options;
    Platform::Log m_log;
    Platform::Connection m_consoleSink;
    // Every line of the run, whatever the terminal shows; none when no file can be kept.
    std::unique_ptr<Platform::LogFile> m_logFile;
    Platform::Connection m_fileSink;
    Platform::Settings m_settings;
    std::filesystem::path m_assetsDir;
    std::filesystem::path m_dataDir;
    // The settings file names the window's size, which then wins over the size the player left.
    bool m_windowSizeGiven = false;
    // A window with SDL, or the null host headless; it outlives the game, whose parts use its
    // sound and renderer.
    std::unique_ptr<Platform::Host> m_host;
    std::unique_ptr<GameRuntime> m_game;
};

// The assets folder: the option when given, else "assets" beside the program, else an installed
// program's share/glimora-word, else the build's.
std::filesystem::path ResolveAssetsDirectory(const std::optional<std::filesystem::path>& option);

}  // namespace Glimora::App
