#include "app/Application.h"

#include <SDL.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <random>
#include <cstdio>
#include <system_error>

#include "app/BuiltInSettings.h"
#include "app/SceneSetup.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "platform/audio/MixerAudioDevice.h"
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

// INT (Ctrl+C), TERM (a shutdown, a kill) and HUP (the terminal closed, the session ended) end
// the run the same way: after the frame in progress, with everything saved. The previous
// handlers come back when the run is over.
class StopSignals {
public:
    StopSignals() {
        for (std::size_t i = 0; i < std::size(kSignals); ++i) m_previous[i] = std::signal(kSignals[i], OnStopSignal);
    }
    ~StopSignals() {
        for (std::size_t i = 0; i < std::size(kSignals); ++i) std::signal(kSignals[i], m_previous[i]);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    void (*m_previous[std::size(kSignals)])(int) = {};
};

// The frame settings a run cannot play with (a step of 0 plays nothing, a cap of 0 freezes the
// window) are one warning each and their default; so are sizes no window or frame can have.
constexpr double kDefaultFixedStep = 1.0 / 60.0;
constexpr double kMinStepSeconds = 0.001;
constexpr double kMaxStepSeconds = 1.0;
constexpr double kDefaultTargetFps = 60.0;
constexpr double kMaxTargetFps = 1000.0;
constexpr double kDefaultMaxStep = 0.1;
constexpr long long kDefaultWidth = 540;
constexpr long long kDefaultHeight = 960;
constexpr long long kMinSide = 64;
constexpr long long kMaxSide = 4096;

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

Application::Application(CommandLine options)
    : m_options(std::move(options)), m_consoleSink(m_log.AddSink(Platform::ConsoleLogSink(true))) {}

std::optional<int> Application::Prepare() {
    m_assetsDir = ResolveAssetsDirectory(m_options.assetsDir);
    std::error_code ec;
    if (!std::filesystem::is_directory(m_assetsDir, ec))
        m_log.Error("assets folder " + m_assetsDir.string() + " does not exist");
    std::string builtInProblem;
    const auto builtIn = Platform::Settings::Parse(kBuiltInSettings, builtInProblem);
    m_settings.LoadDefaults(m_assetsDir / "settings.json", m_log, builtIn.value_or(Platform::Settings::Json::object()));
    // A file named on the command line that cannot be read is a mistake on the command line.
    if (m_options.settingsFile) {
        if (const auto unreadable = m_settings.ApplyFile(*m_options.settingsFile, m_log)) {
            m_log.Error("cannot read the settings: " + *unreadable);
            return 2;
        }
    }
    if (m_options.scriptFile) {
        auto loaded = ScriptPlayer::Load(*m_options.scriptFile);
        if (const auto* error = std::get_if<ScriptError>(&loaded)) {
            std::fprintf(stderr, "%s\n", error->message.c_str());
            return 2;
        }
        m_script.emplace(std::get<ScriptPlayer>(std::move(loaded)));
    }

    const std::optional<std::filesystem::path> dataDir = Platform::ResolveDataDirectory(m_options.dataDir);
    m_storage = std::make_unique<Platform::Storage>(dataDir.value_or(std::filesystem::path()));
    if (!dataDir) {
        m_storage->MakeReadOnly("there is no data directory");
        m_log.Warning("neither XDG_DATA_HOME nor HOME names an absolute directory to keep the progress in; "
                      "this run does not save (--data-dir DIR names one)");
    } else {
        m_dataDir = *dataDir;
        // Two copies on one directory would each save over the other's progress at exit.
        std::string lockError;
        const Platform::Storage::Claim claim = m_storage->ClaimDirectory(&lockError);
        if (claim == Platform::Storage::Claim::HeldByAnother) {
            m_log.Error("another copy of the game is running on the data directory " + m_dataDir.string() +
                        "; close it first, or give this one another --data-dir");
            return 1;
        }
        // A directory that cannot be written says so at its first save.
        if (claim == Platform::Storage::Claim::NotPossible) m_log.Info("the data directory is not locked: " + lockError);
    }

    m_resources.AddRoot(m_assetsDir / "text");
    m_resources.AddRoot(m_assetsDir);  // sounds and other folders of the assets
    if (m_options.headless) m_addressOpener = std::make_unique<Platform::LoggingAddressOpener>(m_log);
    else m_addressOpener = std::make_unique<Platform::SystemAddressOpener>(m_log);
    m_world = std::make_unique<Platform::World>(m_log, m_resources, *m_storage);
    m_input = std::make_unique<Platform::InputSystem>(*m_world);
    return std::nullopt;
}

Application::~Application() {
    // Objects go while the log, resources and renderer they may use still exist.
    // The world first: its objects let go of the input system as they are destroyed.
    m_world.reset();
    m_input.reset();
    m_audio.reset();
    m_renderer.reset();
    SDL_Quit();
}

bool Application::OpenRenderer() {
    if (m_options.headless) {
        // Left to itself SDL looks for a display and a sound card and complains when there is none.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    Platform::RendererOptions options;
    options.width = static_cast<int>(m_settings.GetIntInRange("window.width", kDefaultWidth, kMinSide, kMaxSide, m_log));
    options.height =
        static_cast<int>(m_settings.GetIntInRange("window.height", kDefaultHeight, kMinSide, kMaxSide, m_log));
    options.vsync = m_settings.GetBool("window.vsync", true);
    options.fontRegular = m_settings.GetString("fonts.regular", options.fontRegular.string());
    options.fontBold = m_settings.GetString("fonts.bold", options.fontBold.string());
    options.window = !m_options.headless;
    m_renderer = Platform::SdlRenderer::Create(options, m_sprites, m_log);
    if (!m_renderer && options.window) {
        m_log.Warning("no window could be opened; the game runs without one");
        options.window = false;
        m_renderer = Platform::SdlRenderer::Create(options, m_sprites, m_log);
    }
    if (!m_renderer) return false;
    m_log.Info("drawing with the " + m_renderer->RendererName() + " renderer" + (options.window ? " in a window" : " offscreen"));
    m_world->SetScreenSize(m_renderer->OutputSize());
    return true;
}

void Application::OpenAudio() {
    if (m_options.headless) return;  // the world's own simulated device plays
    std::string error;
    auto mixer = Platform::MixerAudioDevice::Open(error);
    if (!mixer) {
        m_log.Warning("no sound output device could be opened (" + error + "); sounds are simulated");
        return;
    }
    m_audio = std::move(mixer);
    m_world->SetAudioDevice(*m_audio);
}

bool Application::PumpEvents() {
    if (m_renderer->Window() == nullptr) return true;
    const Platform::Vector2 size = m_renderer->OutputSize();
    // SDL counts logical pixels from the top; the engine from the bottom.
    const auto screen = [&size](float x, float y) { return Platform::Vector2(x, size.y - y); };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:  // the phone ends the app: the end of Run saves what matters
                return false;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                m_input->CancelPointers();
                m_world->NotifyPause(true);
                break;
            case SDL_APP_WILLENTERFOREGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                m_world->NotifyPause(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A scripted run plays its own pointer: the real one would mix in.
                if (m_script) break;
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                    m_input->PointerDown(0, screen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (m_script) break;
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                    m_input->PointerUp(0, screen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (m_script) break;
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    m_input->PointerMove(0, screen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const int id = 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFF);
                const Platform::Vector2 p = screen(event.tfinger.x * size.x, event.tfinger.y * size.y);
                if (event.type == SDL_FINGERDOWN) m_input->PointerDown(id, p);
                else if (event.type == SDL_FINGERMOTION) m_input->PointerMove(id, p);
                else m_input->PointerUp(id, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                std::string name = SDL_GetKeyName(event.key.keysym.sym);
                for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                m_input->Key(Platform::KeyEvent(name, event.type == SDL_KEYDOWN));
                break;
            }
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    m_input->CancelPointers();
                    m_world->NotifyFocus(false);
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    m_world->NotifyFocus(true);
                } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                           event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                    m_input->CancelPointers();
                    m_world->NotifyPause(true);
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                           event.window.event == SDL_WINDOWEVENT_SHOWN) {
                    m_world->NotifyPause(false);
                }
                break;
            default:
                break;
        }
    }
    return true;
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

int Application::Run() {
    const StopSignals stopSignals;
    if (const std::optional<int> refused = Prepare()) return *refused;
    if (m_options.autoplay) {
        // Headless runs repeat themselves; a windowed bot plays differently every time.
        const auto seed = m_options.headless ? 20261223u : static_cast<std::uint32_t>(std::random_device{}());
        m_autoPlayer.emplace(seed, m_options.autoplayShots);
    }
    // All three are checked in every run, so that a bad value shows whichever clock is used.
    const double fixedStep = m_settings.GetNumberInRange("frame.fixed_step_seconds", kDefaultFixedStep,
                                                         kMinStepSeconds, kMaxStepSeconds, m_log);
    const double targetFps = m_settings.GetNumberInRange("frame.target_fps", kDefaultTargetFps, 1.0, kMaxTargetFps, m_log);
    const double maxStep = m_settings.GetNumberInRange("frame.max_step_seconds", kDefaultMaxStep, kMinStepSeconds,
                                                       kMaxStepSeconds, m_log);
    std::unique_ptr<Platform::FrameClock> clock;
    if (m_options.headless)
        clock = std::make_unique<Platform::FixedStepClock>(static_cast<float>(fixedStep));
    else
        clock = std::make_unique<Platform::RealTimeClock>(targetFps, static_cast<float>(maxStep));

    m_log.Info(std::string("Glimora Word ") + GLIMORA_VERSION + (m_options.headless ? " (headless)" : ""));
    m_sprites.LoadManifest(m_assetsDir, m_log);
    if (!OpenRenderer()) return 1;
    OpenAudio();
    RegisterScenes(*m_world, m_settings, m_sprites, *m_addressOpener, m_input.get());
    if (const std::optional<std::string> failure = StartFirstScene(*m_world)) {
        // Half a game must not save over the player's progress on its way out.
        m_storage->MakeReadOnly("the game did not start");
        if (!failure->empty()) m_log.Error("the game cannot start: " + *failure);
        return 1;
    }

    std::uint64_t frames = 0;
    const auto loopStart = std::chrono::steady_clock::now();
    while ((!m_options.frames || frames < *m_options.frames) && !m_world->QuitRequested() && g_stopSignal == 0) {
        if (!PumpEvents()) break;
        const float dt = clock->NextFrame();
        if (m_script && !m_script->Step(dt, *m_world, *m_input, m_renderer.get())) {
            const bool quit = m_script->QuitReached();
            m_script.reset();
            if (quit) break;  // at once: no more frames
        }
        if (m_autoPlayer) m_autoPlayer->Step(dt, *m_world, *m_input, m_renderer.get());
        m_world->Tick(dt);
        // Headless, a frame is drawn only when a picture of it is asked for.
        if (!m_options.headless) m_renderer->DrawFrame(*m_world);
        ++frames;
    }
    // However the loop ended (frame limit, quit, a termination signal, the window closed), the
    // world hears it once here, on the frame thread, while every object is still whole.
    m_world->NotifyQuit();
    int exitCode = m_world->ExitCode();
    if (m_options.screenshotFile) {
        if (m_options.headless) m_renderer->DrawFrame(*m_world);
        if (!m_renderer->SaveScreenshot(*m_options.screenshotFile)) exitCode = exitCode ? exitCode : 1;
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStart).count();
    char rate[64];
    std::snprintf(rate, sizeof rate, " (%.0f frames per second)", seconds > 0 ? frames / seconds : 0.0);
    m_log.Info("stopped after " + std::to_string(frames) + " frames" + (m_options.headless ? std::string() : rate));
    return exitCode;
}

}  // namespace Glimora::App
