// glimora_promo_probe: the game's real scenes, headless, with the cross-promotion pointed at a file
// server, and every frame timed. It runs until the cross-promotion has everything, or has given up
// on the catalogue with a warning, and a second more, or for the given seconds when neither comes;
// then prints one line of figures:
//
//   frames=N longest_frame_ms=X downloaded=0|1 icons=K
//
// A frame that runs past the deadline, or a process that grows past the memory cap, is cut short
// by a watchdog thread, which prints the figures so far with "unfinished=..." and exits with 3, so
// that a hostile catalogue can be measured without taking the machine down.
//
//   glimora_promo_probe --base-url URL --data-dir DIR [--assets DIR] [--seconds S] [--memory-cap-mib M]
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "ProcessMemory.h"
#include "app/GameRuntime.h"
#include "app/SceneSetup.h"
#include "platform/host/NullHost.h"
#include "corvanta/cross_promo/view/CVCrossPromo.h"
#include "kestrum/core/KesEngine.h"
#include "platform/config/Settings.h"
#include "platform/files/Storage.h"
#include "platform/input/InputSystem.h"
#include "platform/os/AddressOpener.h"
#include "platform/render/SpriteStore.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

namespace {

using BenchSupport::ResidentMiB;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kSecondsAfterDownload = 1.0;

struct Options {
    std::string baseUrl;
    std::filesystem::path dataDirectory;
    std::filesystem::path assets = GLIMORA_BENCH_ASSETS_DIR;
    double seconds = 10.0;
    long memoryCapMiB = 6144;
};

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--base-url") options.baseUrl = value;
        else if (name == "--data-dir") options.dataDirectory = value;
        else if (name == "--assets") options.assets = value;
        else if (name == "--seconds") options.seconds = std::atof(value.c_str());
        else if (name == "--memory-cap-mib") options.memoryCapMiB = std::atol(value.c_str());
        else return false;
    }
    return !options.baseUrl.empty() && !options.dataDirectory.empty() && options.seconds > 0.0;
}

// What the frame loop shares with the watchdog.
struct Progress {
    std::atomic<long long> frameStartNs{0};  // steady clock; 0 between frames
    std::atomic<long long> longestNs{0};
    std::atomic<long long> frames{0};
    std::atomic<bool> done{false};
};

long long Now() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

void Report(const Progress& progress, bool downloaded, std::size_t icons, const std::string& unfinished) {
    std::printf("frames=%lld longest_frame_ms=%.3f downloaded=%d icons=%zu%s%s\n", progress.frames.load(),
                static_cast<double>(progress.longestNs.load()) / 1e6, downloaded ? 1 : 0, icons,
                unfinished.empty() ? "" : " unfinished=", unfinished.c_str());
    std::fflush(stdout);
}

// Ends the process when a frame overruns the deadline or the memory passes the cap; the figures so
// far are printed first, the frame under way counting with what it has taken so far.
void Watch(Progress& progress, long long deadlineNs, long memoryCapMiB) {
    while (!progress.done.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const long long start = progress.frameStartNs.load();
        const long long now = Now();
        const long long running = start != 0 ? now - start : 0;
        std::string why;
        if (now > deadlineNs && running > 0) why = "frame-over-deadline";
        const long resident = ResidentMiB();
        if (resident > memoryCapMiB) why = "memory-over-" + std::to_string(memoryCapMiB) + "MiB";
        if (why.empty()) continue;
        progress.longestNs.store(std::max(progress.longestNs.load(), running));
        Report(progress, false, 0, why);
        std::_Exit(3);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: glimora_promo_probe --base-url URL --data-dir DIR [--assets DIR] [--seconds S] "
                     "[--memory-cap-mib M]\n");
        return 2;
    }
    Platform::Log log;
    const Platform::Connection console = log.AddSink(Platform::ConsoleLogSink(false));
    bool gaveUp = false;
    const Platform::Connection watchesTheCatalogue = log.AddSink([&gaveUp](const Platform::LogEntry& entry) {
        if (entry.level != Platform::LogLevel::Info && entry.text.rfind("cross promotion: the catalogue", 0) == 0)
            gaveUp = true;
    });
    Platform::Settings settings;
    settings.LoadDefaults(options.assets / "settings.json", log);
    settings.Apply(Platform::Settings::Json{{"crosspromo", {{"base_url", options.baseUrl}}}}, log, "the probe");
    Platform::RecordingAddressOpener opener;
    Platform::NullHost host(log, nullptr, &opener);
    Glimora::App::GameRuntime game(log, settings, options.assets,
                                   std::make_unique<Platform::Storage>(options.dataDirectory));
    game.LoadSprites();
    const Platform::HostOptions hostOptions;  // 540 x 960
    host.Start(hostOptions, game.Sprites());
    game.RegisterScenes(host, hostOptions);
    Platform::World* world = &game.World();

    Progress progress;
    const long long started = Now();
    const long long deadline = started + static_cast<long long>(options.seconds * 1e9);
    std::thread watchdog(Watch, std::ref(progress), deadline, options.memoryCapMiB);

    world->LoadScene(Glimora::App::kFirstScene);
    world->ProcessPendingLoad();
    const auto promo = [] {
        auto* engine = Kestrum::Core::KesEngine::Instance();
        return engine != nullptr ? engine->GetSystem<Corvanta::CrossPromo::CVCrossPromo>() : nullptr;
    };
    long long downloadedAt = 0;  // or given up
    for (;;) {
        const long long start = Now();
        if (start > deadline) break;
        if (downloadedAt != 0 && start - downloadedAt > static_cast<long long>(kSecondsAfterDownload * 1e9)) break;
        progress.frameStartNs.store(start);
        game.Step(kFrame);
        const long long took = Now() - start;
        progress.frameStartNs.store(0);
        progress.longestNs.store(std::max(progress.longestNs.load(), took));
        progress.frames.fetch_add(1);
        if (downloadedAt == 0 && (gaveUp || (promo() != nullptr && promo()->IsDownloaded()))) downloadedAt = Now();
        // The network answers in wall time; the frames come at most as fast as a fast phone's.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    progress.done.store(true);
    watchdog.join();
    Report(progress, promo() != nullptr && promo()->IsDownloaded(), promo() != nullptr ? promo()->Icons().size() : 0, {});
    // The figures are out; tearing down a world of a hundred thousand icons would only add minutes.
    std::_Exit(0);
}
