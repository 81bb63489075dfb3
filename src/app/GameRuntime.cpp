#include "app/GameRuntime.h"

#include "app/SceneSetup.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "platform/render/Renderer.h"

namespace Glimora::App {

GameRuntime::GameRuntime(Platform::Log& log, const Platform::Settings& settings, const std::filesystem::path& assetsDir,
                         std::unique_ptr<Platform::Storage> storage)
    : m_log(log),
      m_settings(settings),
      m_assetsDir(assetsDir),
      m_resources({assetsDir / "text", assetsDir}),  // the text first, then sounds and other folders
      m_storage(std::move(storage)) {
    m_world = std::make_unique<Platform::World>(m_log, m_resources, *m_storage);
    m_input = std::make_unique<Platform::InputSystem>(*m_world);
}

GameRuntime::~GameRuntime() {
    // The world first: its objects let go of the input system as they are destroyed, and use the
    // log, the resources and the host's sound and renderer until they are gone.
    m_world.reset();
    m_input.reset();
}

void GameRuntime::LoadSprites() { m_sprites.LoadManifest(m_assetsDir, m_log); }

void GameRuntime::RegisterScenes(Platform::Host& host, const Platform::HostOptions& options) {
    m_host = &host;
    const Platform::IRenderer* renderer = host.Renderer();
    m_world->SetScreenSize(renderer ? renderer->OutputSize()
                                    : Platform::Vector2(static_cast<float>(options.width), static_cast<float>(options.height)));
    if (Platform::AudioDevice* audio = host.Audio()) m_world->SetAudioDevice(*audio);
    App::RegisterScenes(*m_world, m_settings, m_sprites, host.AddressOpener(), m_input.get());
}

std::optional<std::string> GameRuntime::Start(Platform::Host& host, const Platform::HostOptions& options) {
    RegisterScenes(host, options);
    return StartFirstScene(*m_world);
}

bool GameRuntime::Step(float dt) {
    Platform::IRenderer* renderer = m_host ? m_host->Renderer() : nullptr;
    // While the renderer still prepares the pictures of a screen it has not shown, the game's
    // time stands still, so that no animation or scripted moment passes unseen.
    if (m_waitingForPictures) dt = 0.0f;
    if (m_script && !m_script->Step(dt, *m_world, *m_input, renderer)) {
        const bool quit = m_script->QuitReached();
        m_script.reset();
        if (quit) return false;  // at once: no more frames
    }
    if (m_autoPlayer) m_autoPlayer->Step(dt, *m_world, *m_input, renderer);
    m_world->Tick(dt);
    // Elsewhere a frame is drawn only when a picture of it is asked for.
    if (renderer && m_host->DrawsEveryFrame()) {
        // The start-up's frame waits for its pictures (decoded side by side): nothing is on the
        // screen yet to hold. Every later one is shown when its pictures are ready.
        if (!m_shownAFrame) renderer->DrawFrame(*m_world);
        else m_waitingForPictures = !renderer->DrawFrameWhenReady(*m_world);
        m_shownAFrame = true;
    }
    return true;
}

bool GameRuntime::SaveScreenshot(const std::filesystem::path& path) {
    Platform::IRenderer* renderer = m_host ? m_host->Renderer() : nullptr;
    if (!renderer) {
        m_log.Error("cannot save the screenshot " + path.string() + ": this run draws nothing");
        return false;
    }
    if (!m_host->DrawsEveryFrame()) renderer->DrawFrame(*m_world);
    return renderer->SaveScreenshot(path);
}

std::optional<std::string> StartFirstScene(Platform::World& world) {
    std::vector<std::string> failures;
    world.SetFailureReporter([&failures](const std::string& text) { failures.push_back(text); });
    world.LoadScene(kFirstScene);
    world.ProcessPendingLoad();  // the engine and its systems come to life here
    world.SetFailureReporter(nullptr);
    if (!failures.empty())
        return failures.front() +
               (failures.size() > 1 ? " (and " + std::to_string(failures.size() - 1) + " more failures)" : "");
    // A part that refused to start has said why and asked to end.
    if (world.QuitRequested() && world.ExitCode() != 0) return std::string();
    if (Kestrum::Core::KesEngine::Instance() == nullptr) return "the engine did not come to life";
    const Kestrum::Word::Assembling::WAPersister* progress = CurrentProgress();
    if (progress == nullptr || progress->Stages().empty()) return "the progress store did not load";
    return std::nullopt;
}

}  // namespace Glimora::App
