// glimora_frame_probe: the real game in a real window, played by a script or by the bot, with every
// frame timed from its events to its presented picture (the clock's pacing left out) and the
// process's memory sampled. Prints one line of figures at the end:
//
//   frames=N worst_ms=X worst_frame=K worst_scene=NAME p50_ms=X p95_ms=X over_33ms=C longest_hold_ms=X
//   first_frames=SCENE:MS,... peak_rss_mib=M rss_after_first_minute_mib=MIN..MAX renderer=NAME
//
//   slowest=FRAME@SECONDS:MS,...
//
// and, with --rss-every S, a line "rss t=SECONDS mib=M" every S seconds of the run. The frames up to
// the first one shown are left out of the worst and the percentiles: they are the start-up's. A
// frame held back while its pictures are prepared counts as a frame (the loop went round), and
// the longest run of them, the time a screen waited to be shown, is given as longest_hold_ms.
//
//   glimora_frame_probe --data-dir DIR (--script FILE | --autoplay SECONDS) [--assets DIR]
//                       [--rss-every S]
//
// SDL_RENDER_DRIVER=software picks SDL's software renderer in the window.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ProcessMemory.h"
#include "app/GameRuntime.h"
#include "app/ScriptPlayer.h"
#include "platform/config/Settings.h"
#include "platform/core/FrameClock.h"
#include "platform/files/Storage.h"
#include "platform/host/sdl/SdlHost.h"
#include "platform/host/sdl/SdlRenderer.h"
#include "platform/os/MemoryPolicy.h"
#include "platform/scene/World.h"

namespace {

using BenchSupport::ResidentMiB;
using Clock = std::chrono::steady_clock;

struct Options {
    std::filesystem::path dataDirectory;
    std::filesystem::path assets = GLIMORA_BENCH_ASSETS_DIR;
    std::filesystem::path script;
    double autoplaySeconds = 0.0;
    double rssEverySeconds = 0.0;
};

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--data-dir") options.dataDirectory = value;
        else if (name == "--assets") options.assets = value;
        else if (name == "--script") options.script = value;
        else if (name == "--autoplay") options.autoplaySeconds = std::atof(value.c_str());
        else if (name == "--rss-every") options.rssEverySeconds = std::atof(value.c_str());
        else return false;
    }
    return !options.dataDirectory.empty() && (options.script.empty() != (options.autoplaySeconds <= 0.0));
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

}  // namespace

int main(int argc, char** argv) {
    Platform::ReturnLargeBlocksToTheSystem();  // as the game does
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: glimora_frame_probe --data-dir DIR (--script FILE | --autoplay SECONDS) [--assets DIR] "
                     "[--rss-every S]\n");
        return 2;
    }
    Platform::Log log;
    const Platform::Connection console = log.AddSink(Platform::ConsoleLogSink(false));
    Platform::Settings settings;
    settings.LoadDefaults(options.assets / "settings.json", log);
    Platform::SdlHost host(log);
    Glimora::App::GameRuntime game(log, settings, options.assets,
                                   std::make_unique<Platform::Storage>(options.dataDirectory));
    if (!options.script.empty()) {
        auto loaded = Glimora::App::ScriptPlayer::Load(options.script);
        if (const auto* error = std::get_if<Glimora::App::ScriptError>(&loaded)) {
            std::fprintf(stderr, "%s\n", error->message.c_str());
            return 2;
        }
        game.SetScript(std::get<Glimora::App::ScriptPlayer>(std::move(loaded)));
    } else {
        game.SetAutoPlayer(20261223, std::nullopt);
    }
    game.World().SetRunSeed(20261223);
    game.LoadSprites();
    // Unpaced by the display: the frames are the game's own work.
    Platform::HostOptions hostOptions;
    hostOptions.vsync = false;
    hostOptions.targetFps = 1000.0;
    if (!host.Start(hostOptions, game.Sprites())) return 1;
    if (const auto failure = game.Start(host, hostOptions)) {
        std::fprintf(stderr, "the game cannot start: %s\n", failure->c_str());
        return 1;
    }
    const auto* renderer = dynamic_cast<const Platform::SdlRenderer*>(host.Renderer());
    if (renderer == nullptr || renderer->Window() == nullptr) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }

    Platform::World& world = game.World();
    std::size_t startupFrames = 0;  // up to and with the first frame shown
    double holdMs = 0.0;
    double longestHoldMs = 0.0;
    std::vector<double> frameMs;
    std::vector<double> frameAt;  // seconds into the run
    double worst = 0.0;
    std::size_t worstFrame = 0;
    std::string worstScene;
    std::string lastScene;
    std::string firstFrames;
    long peakRss = 0;
    long minuteMin = 0;
    long minuteMax = 0;
    const Clock::time_point started = Clock::now();
    double nextRssSample = 0.0;
    for (;;) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
        if (options.autoplaySeconds > 0.0 && elapsed >= options.autoplaySeconds) break;
        if (world.QuitRequested()) break;
        const float dt = host.Clock().NextFrame();
        const Clock::time_point frameStart = Clock::now();
        if (!host.PumpEvents(game.Input(), world, game.HasScript())) break;
        const bool goesOn = game.Step(dt);
        const double took = Milliseconds(Clock::now() - frameStart);
        if (!goesOn) break;
        const std::string& scene = world.ActiveScene().name;
        if (scene != lastScene) {
            char entry[96];
            std::snprintf(entry, sizeof entry, "%s%s:%.1f", firstFrames.empty() ? "" : ",", scene.c_str(), took);
            firstFrames += entry;
            lastScene = scene;
        }
        frameMs.push_back(took);
        frameAt.push_back(elapsed);
        if (startupFrames == 0 && game.ShowedLastFrame()) startupFrames = frameMs.size();
        if (startupFrames != 0) {
            holdMs = game.ShowedLastFrame() ? 0.0 : holdMs + took;
            longestHoldMs = std::max(longestHoldMs, holdMs);
        }
        if (startupFrames != 0 && frameMs.size() > startupFrames && took > worst) {
            worst = took;
            worstFrame = frameMs.size() - 1;
            worstScene = scene;
        }
        const long rss = ResidentMiB();
        peakRss = std::max(peakRss, rss);
        if (elapsed >= 60.0) {
            minuteMin = minuteMin == 0 ? rss : std::min(minuteMin, rss);
            minuteMax = std::max(minuteMax, rss);
        }
        if (options.rssEverySeconds > 0.0 && elapsed >= nextRssSample) {
            std::printf("rss t=%.0f mib=%ld\n", elapsed, rss);
            std::fflush(stdout);
            nextRssSample += options.rssEverySeconds;
        }
    }
    game.Finish();
    startupFrames = std::min(std::max<std::size_t>(startupFrames, 1), frameMs.size());
    std::vector<double> steady(frameMs.begin() + static_cast<std::ptrdiff_t>(startupFrames), frameMs.end());
    const auto over = std::count_if(steady.begin(), steady.end(), [](double ms) { return ms > 33.0; });
    // The slowest frames, with when they came, to tell which screen and which moment.
    std::vector<std::size_t> order(steady.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i + startupFrames;
    const std::size_t shown = std::min<std::size_t>(8, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                      [&frameMs](std::size_t a, std::size_t b) { return frameMs[a] > frameMs[b]; });
    std::string slowest;
    for (std::size_t i = 0; i < shown; ++i) {
        char entry[64];
        std::snprintf(entry, sizeof entry, "%s%zu@%.2fs:%.1f", i == 0 ? "" : ",", order[i], frameAt[order[i]],
                      frameMs[order[i]]);
        slowest += entry;
    }
    std::printf("frames=%zu worst_ms=%.2f worst_frame=%zu worst_scene=%s p50_ms=%.2f p95_ms=%.2f over_33ms=%td "
                "longest_hold_ms=%.1f first_frames=%s peak_rss_mib=%ld rss_after_first_minute_mib=%ld..%ld renderer=%s slowest=%s\n",
                frameMs.size(), worst, worstFrame, worstScene.c_str(), Percentile(steady, 0.5),
                Percentile(steady, 0.95), over, longestHoldMs, firstFrames.c_str(), peakRss, minuteMin, minuteMax,
                renderer->RendererName().c_str(), slowest.c_str());
    return 0;
}
