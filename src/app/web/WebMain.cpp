// glimora-word in a browser: the page's program. It mounts the data directory on the browser's
// database and reads it in, then starts the game on the browser host and steps it once per
// animation frame. Every file the game finishes writing there is copied to the database soon
// after, so a closed tab loses nothing. The page reads the game's state through the functions at
// the end, for its tests.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/BuiltInSettings.h"
#include "app/GameRuntime.h"
#include "app/GameStateJson.h"
#include "app/WheelPath.h"
#include "platform/config/Settings.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/host/web/WebHost.h"
#include "platform/scene/World.h"

// Mounts the database at the data directory and reads it in, then calls glimora_begin. Files
// renamed, deleted or closed after writing there are written back to the database after the
// current event, one write-back at a time. The database takes its writes asynchronously, which a
// tab closed at once cuts short; so the small files directly in the directory (the progress, the
// rate answer) are also kept, at the moment they change, in the page's synchronous storage
// (localStorage), whose copies are laid over the database's at the next start. The counts are for
// the page's tests.
EM_JS(void, MountDataDirectory, (const char* path, void* game), {
    const directory = UTF8ToString(path);
    const journalPrefix = "glimora-word:";
    const journalMaxBytes = 2 * 1024 * 1024;
    FS.mkdir(directory);
    FS.mount(IDBFS, {}, directory);
    const state = { changes: 0, synced: 0, syncing: false, again: false, scheduled: false, failures: 0 };
    Module.glimoraSaves = state;
    const inDirectory = (name) => typeof name === "string" && name.startsWith(directory + "/");
    const journal = (name) => {
        if (!inDirectory(name) || name.indexOf("/", directory.length + 1) >= 0) return;
        const key = journalPrefix + name;
        try {
            let bytes = null;
            try {
                const stat = FS.stat(name);
                if (FS.isFile(stat.mode) && stat.size <= journalMaxBytes) bytes = FS.readFile(name);
            } catch (missing) {}
            if (!bytes) { localStorage.removeItem(key); return; }
            let text = "";
            for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
            localStorage.setItem(key, text);
        } catch (full) {
            // A copy that could not be updated must not outlive the file it stood for.
            try { localStorage.removeItem(key); } catch (unavailable) {}
        }
    };
    const writeBack = () => {
        if (state.syncing) { state.again = true; return; }
        state.syncing = true;
        const seen = state.changes;
        FS.syncfs(false, (error) => {
            state.syncing = false;
            if (error) { state.failures++; console.error("glimora: the saved data could not be written to the browser storage: " + error); }
            else state.synced = Math.max(state.synced, seen);
            if (state.again) { state.again = false; writeBack(); }
        });
    };
    const changed = (name) => {
        if (!inDirectory(name)) return;
        journal(name);
        state.changes++;
        if (state.scheduled) return;
        state.scheduled = true;
        // After the whole save: its temporary file, its flush and its rename.
        setTimeout(() => { state.scheduled = false; writeBack(); }, 0);
    };
    FS.syncfs(true, (error) => {
        if (error) console.error("glimora: the saved data could not be read from the browser storage: " + error);
        // Watched only from here on: the database's own copies, just read in, must not replace
        // the newer ones kept synchronously.
        const close = FS.close, rename = FS.rename, unlink = FS.unlink;
        FS.close = (stream) => { const written = (stream.flags & 3) !== 0; const name = stream.path; close(stream); if (written) changed(name); };
        FS.rename = (from, to) => { rename(from, to); changed(from); changed(to); };
        FS.unlink = (name) => { unlink(name); changed(name); };
        let restored = 0;
        try {
            for (let i = 0; i < localStorage.length; ++i) {
                const key = localStorage.key(i);
                if (!key.startsWith(journalPrefix + directory + "/")) continue;
                const text = localStorage.getItem(key);
                const bytes = new Uint8Array(text.length);
                for (let k = 0; k < text.length; ++k) bytes[k] = text.charCodeAt(k);
                FS.writeFile(key.substring(journalPrefix.length), bytes);
                restored++;
            }
        } catch (unavailable) {}
        _glimora_begin(game, error && restored === 0 ? 0 : 1);
    });
});

EM_JS(void, ShowProblem, (const char* text), {
    if (Module.showProblem) Module.showProblem(UTF8ToString(text));
});

// The page's settings text (from its address), or none; the caller frees it.
EM_JS(char*, PageSettings, (), {
    const text = Module.glimoraSettings;
    if (typeof text !== "string" || text.length === 0) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(void, MarkFirstFrame, (), {
    performance.mark('glimora-first-frame');
    if (Module.onFirstFrame) Module.onFirstFrame();
});

namespace Glimora::App {

namespace {

constexpr const char* kAssetsDirectory = "/assets";
// The frame times kept for the page's figures: a minute at 60 frames per second.
constexpr std::size_t kFrameTimesKept = 3600;

class WebGame {
public:
    WebGame() : m_consoleSink(m_log.AddSink(Platform::ConsoleLogSink(true))) {}

    // Once the data directory is read in (or could not be: then this run does not save).
    void Begin(bool dataLoaded);
    // One animation frame at the page's time stamp; false once the game has ended.
    bool Frame(double milliseconds);

    // Answers for the page, valid until the next one.
    const char* State();
    const char* WheelPath(const std::string& word);
    const char* ObjectCentre(const std::string& name);
    const char* FrameTimes();

private:
    const char* Answer(std::string text) {
        m_answer = std::move(text);
        return m_answer.c_str();
    }

    Platform::Log m_log;
    Platform::Connection m_consoleSink;
    Platform::Settings m_settings;
    std::unique_ptr<Platform::WebHost> m_host;
    std::unique_ptr<GameRuntime> m_game;
    bool m_running = false;
    bool m_firstFrameShown = false;
    std::vector<float> m_frameMilliseconds;  // the work of each frame, oldest first
    std::string m_answer;
};

EM_BOOL OnAnimationFrame(double milliseconds, void* user) {
    return static_cast<WebGame*>(user)->Frame(milliseconds) ? EM_TRUE : EM_FALSE;
}

void WebGame::Begin(bool dataLoaded) {
    std::string builtInProblem;
    const auto builtIn = Platform::Settings::Parse(kBuiltInSettings, builtInProblem);
    m_settings.LoadDefaults(std::string(kAssetsDirectory) + "/settings.json", m_log,
                            builtIn.value_or(Platform::Settings::Json::object()));
    // The browser runs one thread: the simulated video ads answer on the frame thread.
    m_settings.Apply({{"ads", {{"video_sim", {{"callbacks_on_worker_thread", false}}}}}}, m_log, "the browser build");
    if (char* text = PageSettings()) {
        std::string problem;
        const std::string settingsText = text;
        std::free(text);
        if (settingsText.size() > Platform::Settings::kMaxFileBytes)
            m_log.Warning("the settings in the page's address are over 1 MB and are not used");
        else if (const auto overrides = Platform::Settings::Parse(settingsText, problem); overrides && overrides->is_object())
            m_settings.Apply(*overrides, m_log, "the page's address");
        else
            m_log.Warning("the settings in the page's address are not a JSON object (" + problem + ") and are not used");
    }

    m_host = std::make_unique<Platform::WebHost>(m_log);
    auto storage = std::make_unique<Platform::Storage>(*m_host->DataDirectory(std::nullopt));
    // Saving over what could not be read would lose it; the next visit tries again.
    if (!dataLoaded) storage->MakeReadOnly("the browser's storage could not be read");
    m_game = std::make_unique<GameRuntime>(m_log, m_settings, kAssetsDirectory, std::move(storage));
    m_game->World().SetRunSeed(std::nullopt);
    m_log.Info(std::string("Glimora Word ") + GLIMORA_VERSION + " (browser)");
    m_game->LoadSprites();

    Platform::HostOptions options;
    options.maxStepSeconds = static_cast<float>(m_settings.GetNumberInRange("frame.max_step_seconds", 0.1, 0.001, 1.0, m_log));
    // The fonts travel in the bundle.
    options.fontRegular = "/fonts/DejaVuSans.ttf";
    options.fontBold = "/fonts/DejaVuSans-Bold.ttf";
    if (!m_host->Start(options, m_game->Sprites())) {
        ShowProblem("This browser cannot show the game: WebGL is missing or turned off.");
        return;
    }
    // The first frame is laid out for the page's size.
    m_host->PumpEvents(m_game->Input(), m_game->World(), false);
    if (const std::optional<std::string> failure = m_game->Start(*m_host, options)) {
        m_game->Storage().MakeReadOnly("the game did not start");
        if (!failure->empty()) m_log.Error("the game cannot start: " + *failure);
        ShowProblem("The game could not start. The browser's console says why.");
        return;
    }
    m_running = true;
    emscripten_request_animation_frame_loop(OnAnimationFrame, this);
}

bool WebGame::Frame(double milliseconds) {
    if (!m_running) return false;
    const double started = emscripten_get_now();
    m_host->FrameClockOfPage().Mark(milliseconds);
    Platform::World& world = m_game->World();
    bool more = m_host->PumpEvents(m_game->Input(), world, m_game->HasScript());
    more = more && m_game->Step(m_host->Clock().NextFrame()) && !world.QuitRequested();
    if (!more) {
        // However the game ended, the world hears it once, while every object is still whole.
        m_game->Finish();
        m_running = false;
    }
    if (m_frameMilliseconds.size() == kFrameTimesKept) m_frameMilliseconds.erase(m_frameMilliseconds.begin());
    m_frameMilliseconds.push_back(static_cast<float>(emscripten_get_now() - started));
    if (!m_firstFrameShown) {
        m_firstFrameShown = true;
        MarkFirstFrame();
    }
    return more;
}

const char* WebGame::State() {
    if (!m_game) return Answer("null");
    return Answer(GameStateJson(m_game->World()));
}

// Screen points are the engine's (pixels, y up); the page gets CSS pixels from the canvas's
// top-left corner.
nlohmann::json ToPage(Platform::Vector2 point, const Platform::World& world) {
    const double ratio = emscripten_get_device_pixel_ratio();
    return {point.x / ratio, (world.ScreenSize().y - point.y) / ratio};
}

const char* WebGame::WheelPath(const std::string& word) {
    if (!m_game) return Answer("null");
    const auto path = WheelPathFor(m_game->World(), word);
    if (!path) return Answer("null");
    nlohmann::json points = nlohmann::json::array();
    for (const Platform::Vector2 point : *path) points.push_back(ToPage(point, m_game->World()));
    return Answer(points.dump());
}

const char* WebGame::ObjectCentre(const std::string& name) {
    if (!m_game) return Answer("null");
    const Platform::SceneObject* object = FindActiveObject(m_game->World(), name);
    if (object == nullptr) return Answer("null");
    return Answer(ToPage(ScreenCentreOf(*object), m_game->World()).dump());
}

const char* WebGame::FrameTimes() {
    return Answer(nlohmann::json(m_frameMilliseconds).dump());
}

}  // namespace

}  // namespace Glimora::App

using Glimora::App::WebGame;

extern "C" {

EMSCRIPTEN_KEEPALIVE void glimora_begin(void* game, int dataLoaded) {
    static_cast<WebGame*>(game)->Begin(dataLoaded != 0);
}
EMSCRIPTEN_KEEPALIVE const char* glimora_state(void* game) { return static_cast<WebGame*>(game)->State(); }
EMSCRIPTEN_KEEPALIVE const char* glimora_wheel_path(void* game, const char* word) {
    return static_cast<WebGame*>(game)->WheelPath(word);
}
EMSCRIPTEN_KEEPALIVE const char* glimora_object_centre(void* game, const char* name) {
    return static_cast<WebGame*>(game)->ObjectCentre(name);
}
EMSCRIPTEN_KEEPALIVE const char* glimora_frame_times(void* game) { return static_cast<WebGame*>(game)->FrameTimes(); }

}  // extern "C"

int main() {
    // The game lives as long as the page; the browser ends it with the tab.
    auto* game = new WebGame();
    EM_ASM({ Module.glimoraGame = $0; }, game);
    MountDataDirectory(Platform::WebHost::kDataDirectory, game);
    return 0;
}
