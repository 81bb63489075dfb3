// The game wired once, for every way it is run (the program, the soak, the benchmarks, the tests):
// its resources, storage, sprites, world, input and scenes, started on a host, stepped a frame at
// a time and torn down in the one order that is safe.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AutoPlayer.h"
#include "app/ScriptPlayer.h"
#include "platform/config/Settings.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/host/Host.h"
#include "platform/input/InputSystem.h"
#include "platform/render/SpriteStore.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

namespace Glimora::App {

class GameRuntime {
public:
    // The world is made at once, over the assets' text and the storage; nothing runs yet.
    GameRuntime(Platform::Log& log, const Platform::Settings& settings, const std::filesystem::path& assetsDir,
                std::unique_ptr<Platform::Storage> storage);
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    // The sprites' list; before the host starts, since its renderer draws from them.
    void LoadSprites();
    // Registers the scenes with the host's address opener and sound, sizes the screen by the
    // host's renderer (else the options) and loads the first scene. Why the game cannot run, when
    // it cannot; an empty reason when the part that failed has said so itself.
    std::optional<std::string> Start(Platform::Host& host, const Platform::HostOptions& options);
    // Only the scenes registered, for runs that load a scene of their own.
    void RegisterScenes(Platform::Host& host, const Platform::HostOptions& options);

    void SetScript(ScriptPlayer script) { m_script.emplace(std::move(script)); }
    void SetAutoPlayer(std::uint32_t seed, std::optional<std::filesystem::path> shotsDirectory) {
        m_autoPlayer.emplace(seed, std::move(shotsDirectory));
    }
    bool HasScript() const { return m_script.has_value(); }
    // False when the last frame was held back, its pictures still being prepared.
    bool ShowedLastFrame() const { return !m_waitingForPictures; }

    // One frame: the script's or the bot's input, then the world's tick, then the frame drawn
    // when the host draws every frame (after the first, a frame of no time while the renderer is
    // preparing the pictures of a screen it has not shown yet). False once the script has reached its quit: no more
    // frames then.
    bool Step(float dt);
    // The end of the run, heard once by the world while every object is still whole.
    void Finish() { m_world->NotifyQuit(); }
    // The current frame as a PNG (drawn first where frames are only drawn on request).
    bool SaveScreenshot(const std::filesystem::path& path);

    Platform::World& World() { return *m_world; }
    Platform::InputSystem& Input() { return *m_input; }
    Platform::Storage& Storage() { return *m_storage; }
    Platform::TextResources& Resources() { return m_resources; }
    const Platform::SpriteStore& Sprites() const { return m_sprites; }

private:
    Platform::Log& m_log;
    const Platform::Settings& m_settings;
    std::filesystem::path m_assetsDir;
    Platform::TextResources m_resources;
    std::unique_ptr<Platform::Storage> m_storage;
    Platform::SpriteStore m_sprites;
    Platform::Host* m_host = nullptr;
    std::unique_ptr<Platform::World> m_world;
    std::unique_ptr<Platform::InputSystem> m_input;
    std::optional<ScriptPlayer> m_script;
    std::optional<AutoPlayer> m_autoPlayer;
    bool m_shownAFrame = false;
    bool m_waitingForPictures = false;  // the last frame was not shown: its pictures were not ready
};

// Loads the first scene, whose engine starts every system, and checks that the game can run: why
// it cannot, when it cannot (an exception out of any part's start, which then logs nothing of its
// own; no engine; no progress), or an empty text when the part that failed has said so itself.
std::optional<std::string> StartFirstScene(Platform::World& world);

}  // namespace Glimora::App
