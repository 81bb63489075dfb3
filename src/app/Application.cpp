#include "app/Application.h"

#include <csignal>
#include <system_error>

#include "app/SceneSetup.h"
#include "platform/core/FrameClock.h"
#include "platform/files/DataDirectory.h"

#ifndef GLIMORA_DEFAULT_ASSETS_DIR
#define GLIMORA_DEFAULT_ASSETS_DIR "assets"
#endif

namespace Glimora::App {

namespace {

// Set from a signal handler, so it can only be a lock-free flag.
volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int signal) { g_stopSignal = signal; }

}  // namespace

std::filesystem::path ResolveAssetsDirectory(const std::optional<std::filesystem::path>& option) {
    if (option) return *option;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto beside = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
    return GLIMORA_DEFAULT_ASSETS_DIR;
}

Application::Application(CommandLine options) : m_options(std::move(options)) {
    m_log.AddSink(Platform::ConsoleLogSink(true));
    m_assetsDir = ResolveAssetsDirectory(m_options.assetsDir);
    std::error_code ec;
    if (!std::filesystem::is_directory(m_assetsDir, ec))
        m_log.Error("assets folder " + m_assetsDir.string() + " does not exist");
    m_settings.LoadDefaults(m_assetsDir / "settings.json", m_log);
    if (m_options.settingsFile) m_settings.ApplyFile(*m_options.settingsFile, m_log);
    m_dataDir = Platform::ResolveDataDirectory(m_options.dataDir);
    m_resources.AddRoot(m_assetsDir / "text");
    m_storage = std::make_unique<Platform::Storage>(m_dataDir);
    m_world = std::make_unique<Platform::World>(m_log, m_resources, *m_storage);
}

Application::~Application() {
    // Objects go while the log and resources they may use still exist.
    m_world.reset();
}

int Application::Run() {
    std::unique_ptr<Platform::FrameClock> clock;
    if (m_options.headless) {
        clock = std::make_unique<Platform::FixedStepClock>(
            static_cast<float>(m_settings.GetNumber("frame.fixed_step_seconds", 1.0 / 60.0)));
    } else {
        clock = std::make_unique<Platform::RealTimeClock>(
            m_settings.GetNumber("frame.target_fps", 60.0),
            static_cast<float>(m_settings.GetNumber("frame.max_step_seconds", 0.1)));
    }
    const auto previousInt = std::signal(SIGINT, OnStopSignal);
    const auto previousTerm = std::signal(SIGTERM, OnStopSignal);

    m_log.Info(std::string("Glimora Word ") + GLIMORA_VERSION + (m_options.headless ? " (headless)" : ""));
    RegisterScenes(*m_world, m_settings);
    m_world->LoadScene(kFirstScene);
    m_world->ProcessPendingLoad();  // the engine and its systems come to life here

    std::uint64_t frames = 0;
    while ((!m_options.frames || frames < *m_options.frames) && !m_world->QuitRequested() && g_stopSignal == 0) {
        m_world->Tick(clock->NextFrame());
        ++frames;
    }

    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    m_log.Info("stopped after " + std::to_string(frames) + " frames");
    return m_world->ExitCode();
}

}  // namespace Glimora::App
