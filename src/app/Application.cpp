#include "app/Application.h"

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <system_error>

#include "app/BuiltInSettings.h"
#include "app/WindowMemory.h"
#include "platform/core/FrameClock.h"
#include "platform/files/DataDirectory.h"
#include "platform/host/NullHost.h"
#include "platform/host/SoftwareOffscreen.h"
#include "platform/host/sdl/SdlHostModule.h"

#include <dlfcn.h>

#ifndef GLIMORA_DEFAULT_ASSETS_DIR
#define GLIMORA_DEFAULT_ASSETS_DIR "assets"
#endif
#ifndef GLIMORA_SDL_HOST_MODULE
#define GLIMORA_SDL_HOST_MODULE "glimora_sdl_host.so"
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
// The picture the art draws for the window's icon, in the assets' icons folder.
constexpr const char* kWindowIconFile = "glimora-word-128.png";

// The folder the program itself is in; empty when the system does not say.
std::filesystem::path ProgramDirectory() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

// The SDL host from its module beside the program, or in an installed program's library folder
// (lib/glimora-word beside its bin). Only those two places, both found from the program's own
// path: never the working directory or a variable, through which foreign code could be loaded.
// The module stays loaded until the process ends, since SDL's libraries leave threads and exit
// handlers behind. None, with the reason, when it cannot be loaded.
std::unique_ptr<Platform::Host> LoadSdlHost(Platform::Log& log, std::string& error) {
    const std::filesystem::path programDir = ProgramDirectory();
    if (programDir.empty()) {
        error = "the program's own folder is not known";
        return nullptr;
    }
    const std::filesystem::path beside = programDir / GLIMORA_SDL_HOST_MODULE;
    const std::filesystem::path installed = programDir.parent_path() / "lib" / "glimora-word" / GLIMORA_SDL_HOST_MODULE;
    std::error_code ec;
    const bool besideExists = std::filesystem::exists(beside, ec);
    if (!besideExists && !std::filesystem::exists(installed, ec)) {
        error = "there is no " + installed.lexically_normal().string() + " or " + beside.string();
        return nullptr;
    }
    const std::filesystem::path& module = besideExists ? beside : installed;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = dlerror();
        error = reason ? reason : module.string() + " cannot be loaded";
        return nullptr;
    }
    const auto factory = reinterpret_cast<Platform::SdlHostFactory>(dlsym(handle, Platform::kSdlHostFactoryName));
    if (factory == nullptr) {
        error = module.string() + " has no " + Platform::kSdlHostFactoryName;
        return nullptr;
    }
    return std::unique_ptr<Platform::Host>(factory(log));
}

}  // namespace

std::filesystem::path ResolveAssetsDirectory(const std::optional<std::filesystem::path>& option) {
    if (option) return *option;
    // Beside the program in a build; in share/glimora-word beside its bin once installed.
    const std::filesystem::path programDir = ProgramDirectory();
    if (!programDir.empty()) {
        std::error_code ec;
        for (const auto& candidate : {programDir / "assets", programDir.parent_path() / "share" / "glimora-word"})
            if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    return GLIMORA_DEFAULT_ASSETS_DIR;
}

Application::Application(CommandLine options)
    : m_options(std::move(options)), m_consoleSink(m_log.AddSink(Platform::ConsoleLogSink(m_options.verbose))) {
    // The terminal shows warnings and errors unless asked for more; the file keeps every line.
    const std::optional<std::filesystem::path> stateDir = Platform::ResolveStateDirectory();
    if (!stateDir) {
        m_log.Warning("neither XDG_STATE_HOME nor HOME names an absolute directory; this run keeps no log file");
        return;
    }
    std::string error;
    m_logFile = Platform::LogFile::Open(*stateDir, error);
    if (m_logFile) m_fileSink = m_log.AddSink(m_logFile->Sink());
    else m_log.Warning("this run keeps no log file: " + error);
}

std::optional<int> Application::Prepare() {
    m_assetsDir = ResolveAssetsDirectory(m_options.assetsDir);
    std::error_code ec;
    if (!std::filesystem::is_directory(m_assetsDir, ec))
        m_log.Error("assets folder " + m_assetsDir.string() + " does not exist");
    else
        m_log.Info("the assets are in " + m_assetsDir.lexically_normal().string());
    std::string builtInProblem;
    const auto builtIn = Platform::Settings::Parse(kBuiltInSettings, builtInProblem);
    m_settings.LoadDefaults(m_assetsDir / "settings.json", m_log, builtIn.value_or(Platform::Settings::Json::object()));
    // A file named on the command line that cannot be read is a mistake on the command line.
    if (m_options.settingsFile) {
        const auto windowSize = [this] {
            return std::pair(m_settings.GetInt("window.width", 0), m_settings.GetInt("window.height", 0));
        };
        const auto shippedSize = windowSize();
        if (const auto unreadable = m_settings.ApplyFile(*m_options.settingsFile, m_log)) {
            m_log.Error("cannot read the settings: " + *unreadable);
            return 2;
        }
        m_windowSizeGiven = windowSize() != shippedSize;
    }
    std::optional<ScriptPlayer> script;
    if (m_options.scriptFile) {
        auto loaded = ScriptPlayer::Load(*m_options.scriptFile);
        if (const auto* error = std::get_if<ScriptError>(&loaded)) {
            std::fprintf(stderr, "%s\n", error->message.c_str());
            return 2;
        }
        script.emplace(std::get<ScriptPlayer>(std::move(loaded)));
    }

    // Headless, nothing of SDL is loaded: the built-in renderer draws the pictures asked for.
    if (!m_options.headless) {
        std::string error;
        m_host = LoadSdlHost(m_log, error);
        if (!m_host) m_log.Warning("no window can be opened (" + error + "); the game runs without one");
    }
    if (!m_host) m_host = std::make_unique<Platform::NullHost>(m_log, Platform::OpenSoftwareOffscreenRenderer);

    const std::optional<std::filesystem::path> dataDir = m_host->DataDirectory(m_options.dataDir);
    auto storage = std::make_unique<Platform::Storage>(dataDir.value_or(std::filesystem::path()));
    if (!dataDir) {
        storage->MakeReadOnly("there is no data directory");
        m_log.Warning("neither XDG_DATA_HOME nor HOME names an absolute directory to keep the progress in; "
                      "this run does not save (--data-dir DIR names one)");
    } else {
        m_dataDir = *dataDir;
        // Two copies on one directory would each save over the other's progress at exit.
        std::string lockError;
        const Platform::Storage::Claim claim = storage->ClaimDirectory(&lockError);
        if (claim == Platform::Storage::Claim::HeldByAnother) {
            m_log.Error("another copy of the game is running on the data directory " + m_dataDir.string() +
                        "; close it first, or give this one another --data-dir");
            return 1;
        }
        // A directory that cannot be written says so at its first save.
        if (claim == Platform::Storage::Claim::NotPossible) m_log.Info("the data directory is not locked: " + lockError);
    }
    m_game = std::make_unique<GameRuntime>(m_log, m_settings, m_assetsDir, std::move(storage));
    if (script) m_game->SetScript(std::move(*script));
    return std::nullopt;
}

Application::~Application() {
    // The game first: its objects use the log and the host's sound and renderer until they go.
    m_game.reset();
    m_host.reset();
}

Platform::HostOptions Application::HostOptionsFromSettings() {
    Platform::HostOptions options;
    // All three frame values are checked in every run, so that a bad value shows whichever clock
    // is used.
    options.fixedStepSeconds = static_cast<float>(m_settings.GetNumberInRange(
        "frame.fixed_step_seconds", kDefaultFixedStep, kMinStepSeconds, kMaxStepSeconds, m_log));
    options.targetFps = m_settings.GetNumberInRange("frame.target_fps", kDefaultTargetFps, 1.0, kMaxTargetFps, m_log);
    options.maxStepSeconds = static_cast<float>(
        m_settings.GetNumberInRange("frame.max_step_seconds", kDefaultMaxStep, kMinStepSeconds, kMaxStepSeconds, m_log));
    return options;
}

void Application::ReportFirstFrame() {
    // In a window the frame has been presented; a headless run draws only when a picture is asked
    // for, so its first frame is done when its tick is.
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_started).count();
    char after[48];
    std::snprintf(after, sizeof after, " %.0f ms after the start", milliseconds);
    m_log.Info(std::string(m_host->ShowsFrames() ? "the first frame is on the screen," : "the first frame is done,") + after);
}

int Application::Run() {
    const StopSignals stopSignals;
    if (const std::optional<int> refused = Prepare()) return *refused;
    // Headless runs repeat themselves; a windowed run plays differently every time unless given
    // a seed.
    const std::optional<std::uint32_t> seed =
        m_options.seed ? m_options.seed : m_options.headless ? std::optional<std::uint32_t>(kHeadlessSeed) : std::nullopt;
    m_game->World().SetRunSeed(seed);
    // The same for the calendar: a headless run's daily puzzle is the same one every time.
    m_game->World().SetFixedDate(m_options.date ? m_options.date
                                 : m_options.headless ? std::optional<Platform::CalendarDate>(kHeadlessDate)
                                                      : std::nullopt);
    if (m_options.autoplay)
        m_game->SetAutoPlayer(seed.value_or(static_cast<std::uint32_t>(std::random_device{}())), m_options.autoplayShots);
    Platform::HostOptions hostOptions = HostOptionsFromSettings();

    m_log.Info(std::string("Glimora Word ") + GLIMORA_VERSION + (m_options.headless ? " (headless)" : ""));
    m_game->LoadSprites();
    hostOptions.width =
        static_cast<int>(m_settings.GetIntInRange("window.width", kDefaultWidth, kMinSide, kMaxSide, m_log));
    hostOptions.height =
        static_cast<int>(m_settings.GetIntInRange("window.height", kDefaultHeight, kMinSide, kMaxSide, m_log));
    // The window opens as the player left it, unless the settings name its size.
    std::optional<WindowMemory> windowMemory;
    if (!m_options.headless) {
        windowMemory.emplace(m_log, m_game->Storage());
        if (const auto kept = windowMemory->Load(static_cast<int>(kMinSide), static_cast<int>(kMaxSide))) {
            hostOptions.window = *kept;
            if (m_windowSizeGiven) hostOptions.window.width = hostOptions.window.height = 0;
        }
    }
    hostOptions.icon = m_assetsDir / "icons" / kWindowIconFile;
    hostOptions.vsync = m_settings.GetBool("window.vsync", true);
    hostOptions.fontRegular = m_settings.GetString("fonts.regular", hostOptions.fontRegular.string());
    hostOptions.fontBold = m_settings.GetString("fonts.bold", hostOptions.fontBold.string());
    if (!m_host->Start(hostOptions, m_game->Sprites())) return 1;
    if (const std::optional<std::string> failure = m_game->Start(*m_host, hostOptions)) {
        // Half a game must not save over the player's progress on its way out.
        m_game->Storage().MakeReadOnly("the game did not start");
        if (!failure->empty()) m_log.Error("the game cannot start: " + *failure);
        return 1;
    }

    Platform::World& world = m_game->World();
    std::uint64_t frames = 0;
    const auto loopStart = std::chrono::steady_clock::now();
    bool firstFrameShown = false;
    while ((!m_options.frames || frames < *m_options.frames) && !world.QuitRequested() && g_stopSignal == 0) {
        if (!m_host->PumpEvents(m_game->Input(), world, m_game->HasScript())) break;
        if (!m_game->Step(m_host->Clock().NextFrame())) break;
        ++frames;
        // A window may hold its first frames back while their pictures are prepared.
        if (!firstFrameShown && m_game->ShowedLastFrame()) {
            firstFrameShown = true;
            ReportFirstFrame();
        }
    }
    // However the loop ended (frame limit, quit, a termination signal, the window closed), the
    // world hears it once here, on the frame thread, while every object is still whole.
    m_game->Finish();
    if (const std::optional<Platform::WindowState> window = m_host->Window(); window && windowMemory)
        windowMemory->Save(*window);
    int exitCode = world.ExitCode();
    if (m_options.screenshotFile && !m_game->SaveScreenshot(*m_options.screenshotFile)) exitCode = exitCode ? exitCode : 1;

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStart).count();
    char rate[64];
    std::snprintf(rate, sizeof rate, " (%.0f frames per second)", seconds > 0 ? frames / seconds : 0.0);
    m_log.Info("stopped after " + std::to_string(frames) + " frames" + (m_options.headless ? std::string() : rate));
    return exitCode;
}

}  // namespace Glimora::App
