// The game in a real window (the display the benchmark is given; Xvfb does), walked by a script
// through the main menu, the selection, the first puzzle played to its ending, the interstitial
// and back to the selection, every frame timed from its events to its presented picture
// (glimora_frame_probe): the worst frame after the first one shown, on the window's own renderer
// and on SDL's software renderer. And, when GLIMORA_BENCH_LONG is set, ten minutes of windowed
// play by the bot with the memory sampled: its peak and its range after the first minute.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using BenchSupport::ChildRun;
using BenchSupport::EnvironmentWith;
using BenchSupport::RunChild;

constexpr const char* kWalk = R"(wait 1.5
press PlayButton
wait 1.5
press SubLevel1
wait 2
spell hit
wait 0.8
spell its
wait 0.8
spell sit
wait 0.8
spell this
wait 5
press Next
wait 7
press Close
wait 0.5
press SelectButton
wait 2
quit
)";

struct Work {
    fs::path path = fs::temp_directory_path() / ("glimora-walk-" + std::to_string(::getpid()));
    Work() {
        std::error_code ec;
        fs::remove_all(path, ec);
        fs::create_directories(path / "data", ec);
    }
    ~Work() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The probe's figures: "name=value" words of its last line that is not a memory sample.
std::map<std::string, std::string> Figures(const fs::path& output) {
    std::ifstream in(output);
    std::string line;
    std::string last;
    while (std::getline(in, line))
        if (line.rfind("frames=", 0) == 0) last = line;
    std::map<std::string, std::string> figures;
    std::istringstream words(last);
    std::string word;
    while (words >> word)
        if (const auto at = word.find('='); at != std::string::npos) figures[word.substr(0, at)] = word.substr(at + 1);
    return figures;
}

std::vector<std::string> WindowEnvironment(const char* renderDriver) {
    std::map<std::string, std::optional<std::string>> changes{{"SDL_VIDEODRIVER", std::nullopt},
                                                              {"SDL_AUDIODRIVER", "dummy"}};
    changes["SDL_RENDER_DRIVER"] = renderDriver ? std::optional<std::string>(renderDriver) : std::nullopt;
    return EnvironmentWith(changes);
}

void Walk(benchmark::State& state, const char* renderDriver) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return state.SkipWithError("no display");
    std::map<std::string, std::string> figures;
    for (auto _ : state) {
        const Work work;  // a first run each time: every screen's pictures are new to it
        std::ofstream(work.path / "walk.script") << kWalk;
        const std::vector<std::string> argv = {GLIMORA_BENCH_FRAME_PROBE, "--data-dir", (work.path / "data").string(),
                                               "--script", (work.path / "walk.script").string()};
        const ChildRun run = RunChild(argv, WindowEnvironment(renderDriver), work.path / "out.txt");
        figures = Figures(work.path / "out.txt");
        if (!run.error.empty() || run.exitCode != 0 || figures.count("worst_ms") == 0) {
            const std::string error = "the walk did not finish: " + run.error;
            return state.SkipWithError(error.c_str());
        }
        state.SetIterationTime(std::stod(figures["worst_ms"]) / 1000.0);
    }
    state.counters["p50_s"] = std::stod(figures["p50_ms"]) / 1000.0;
    state.counters["p95_s"] = std::stod(figures["p95_ms"]) / 1000.0;
    state.counters["longest_hold_s"] = std::stod(figures["longest_hold_ms"]) / 1000.0;
    state.counters["frames_over_33ms"] = std::stod(figures["over_33ms"]);
    state.counters["frames"] = std::stod(figures["frames"]);
    state.SetLabel(figures["renderer"] + " renderer, worst in " + figures["worst_scene"]);
}

void WalkWorstFrameWindowed(benchmark::State& state) { Walk(state, nullptr); }
BENCHMARK(WalkWorstFrameWindowed)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);

void WalkWorstFrameSoftware(benchmark::State& state) { Walk(state, "software"); }
BENCHMARK(WalkWorstFrameSoftware)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);

// Ten minutes, once: only when asked for (GLIMORA_BENCH_LONG=1), as it is far longer than the rest.
void WindowMemoryTenMinutesOfPlay(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return state.SkipWithError("no display");
    const char* longRuns = std::getenv("GLIMORA_BENCH_LONG");
    if (longRuns == nullptr || *longRuns == '\0') return state.SkipWithError("ten minutes long: set GLIMORA_BENCH_LONG=1");
    std::map<std::string, std::string> figures;
    for (auto _ : state) {
        const Work work;
        const std::vector<std::string> argv = {GLIMORA_BENCH_FRAME_PROBE, "--data-dir", (work.path / "data").string(),
                                               "--autoplay", "600", "--rss-every", "10"};
        const ChildRun run = RunChild(argv, WindowEnvironment(nullptr), work.path / "out.txt");
        figures = Figures(work.path / "out.txt");
        if (!run.error.empty() || run.exitCode != 0 || figures.count("peak_rss_mib") == 0)
            return state.SkipWithError("the play did not finish");
        state.SetIterationTime(run.seconds);
    }
    const std::string range = figures["rss_after_first_minute_mib"];
    const auto dots = range.find("..");
    state.counters["peak_rss_MiB"] = std::stod(figures["peak_rss_mib"]);
    state.counters["after_first_minute_min_MiB"] = std::stod(range.substr(0, dots));
    state.counters["after_first_minute_max_MiB"] = std::stod(range.substr(dots + 2));
    state.SetLabel(figures["renderer"] + " renderer");
}
BENCHMARK(WindowMemoryTenMinutesOfPlay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(1);

}  // namespace
