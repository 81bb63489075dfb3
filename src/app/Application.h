// The program around the game: settings, assets, the chosen backends and the frame loop.
#pragma once

#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "platform/config/Settings.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

namespace Glimora::App {

class Application {
public:
    explicit Application(CommandLine options);
    ~Application();

    // Runs until the frame limit, a quit request or a termination signal; returns the exit code.
    int Run();

    Platform::Log& GetLog() { return m_log; }
    const Platform::Settings& GetSettings() const { return m_settings; }
    const std::filesystem::path& AssetsDirectory() const { return m_assetsDir; }
    const std::filesystem::path& DataDirectory() const { return m_dataDir; }

private:
    CommandLine m_options;
    Platform::Log m_log;
    Platform::Settings m_settings;
    std::filesystem::path m_assetsDir;
    std::filesystem::path m_dataDir;
    Platform::TextResources m_resources;
    std::unique_ptr<Platform::Storage> m_storage;
    std::unique_ptr<Platform::World> m_world;
};

// The assets folder: the option when given, else "assets" beside the program, else the build's.
std::filesystem::path ResolveAssetsDirectory(const std::optional<std::filesystem::path>& option);

}  // namespace Glimora::App
