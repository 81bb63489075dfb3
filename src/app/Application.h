// The program around the game: settings, assets, the chosen backends and the frame loop.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/ScriptPlayer.h"
#include "platform/audio/AudioDevice.h"
#include "platform/config/Settings.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/input/InputSystem.h"
#include "platform/os/AddressOpener.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteStore.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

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
    // Settings, the script, the data directory and the world; the exit code when the run cannot
    // go on (a file on the command line that cannot be used, the data directory in use).
    std::optional<int> Prepare();
    // The window, or an offscreen frame when headless or when no window can be opened.
    bool OpenRenderer();
    // The sound card with a window, else (or when there is none) the simulated device.
    void OpenAudio();
    // Window events that concern the program as a whole; false once it should end.
    bool PumpEvents();

    CommandLine m_options;
    Platform::Log m_log;
    Platform::Connection m_consoleSink;
    Platform::Settings m_settings;
    std::filesystem::path m_assetsDir;
    std::filesystem::path m_dataDir;
    Platform::TextResources m_resources;
    std::unique_ptr<Platform::Storage> m_storage;
    Platform::SpriteStore m_sprites;
    std::unique_ptr<Platform::SdlRenderer> m_renderer;
    std::unique_ptr<Platform::AudioDevice> m_audio;  // outlives the world, whose sources use it
    // Store pages go to the system's browser; headless runs only log them.
    std::unique_ptr<Platform::IAddressOpener> m_addressOpener;
    std::unique_ptr<Platform::World> m_world;
    std::unique_ptr<Platform::InputSystem> m_input;
    std::optional<ScriptPlayer> m_script;
    std::optional<AutoPlayer> m_autoPlayer;
};

// Loads the first scene, whose engine starts every system, and checks that the game can run: why
// it cannot, when it cannot (an exception out of any part's start, which then logs nothing of its
// own; no engine; no progress), or an empty text when the part that failed has said so itself.
std::optional<std::string> StartFirstScene(Platform::World& world);

// The assets folder: the option when given, else "assets" beside the program, else the build's.
std::filesystem::path ResolveAssetsDirectory(const std::optional<std::filesystem::path>& option);

}  // namespace Glimora::App
