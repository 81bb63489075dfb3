// Cost of one frame of the main menu's fireflies as the game ships them (every particle's timers,
// drift, twinkle and fades), and the heap allocations of such a frame: none while the fireflies
// only drift, a few when a twinkle, a fade-out or a new cycle makes its tween.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "AllocationCount.h"
#include "glimora/word/core/menu/GWMenuParticleController.h"
#include "glimora/word/setup/ParticlesSetup.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/render/SpriteStore.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The main menu view over a 1080 x 1920 canvas, with the shipped fireflies set up and well into
// their cycles.
struct Menu {
    Platform::Log log;
    Platform::TextResources resources;
    Platform::Storage storage{"/nonexistent"};  // this benchmark saves nothing
    Platform::World world{log, resources, storage};
    Platform::SpriteStore sprites;
    Glimora::Word::GWMenuParticleController* fireflies = nullptr;

    Menu() {
        // The build's art; a stand-in dot of the same size when it is missing.
        if (sprites.LoadManifest(GLIMORA_BENCH_ASSETS_DIR, log) == 0 || !sprites.Find("none", "line_dot"))
            sprites.AddSprite("none", "line_dot",
                              sprites.AddImage({32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 255)}));
        Platform::SceneObject& canvas = world.CreateObject("MenuCanvas");
        canvas.AddComponent<Platform::Canvas>();
        Platform::SceneObject& view = canvas.CreateChild("MainMenu");
        view.Rect().anchorMin = {0.0f, 0.0f};
        view.Rect().anchorMax = {1.0f, 1.0f};
        view.Rect().sizeDelta = {0.0f, 0.0f};
        fireflies = &Glimora::Word::BuildFireflies(view, sprites);
        fireflies->InitParticles();
        // Past every first show delay: all fireflies are out, twinkling, some already round again.
        for (int i = 0; i < 60 * 20; ++i) fireflies->UpdateParticles(kFrame);
    }
};

void BM_MenuFirefliesFrame(benchmark::State& state) {
    Menu menu;
    BenchSupport::AllocationCount allocations;
    for (auto _ : state) menu.fireflies->UpdateParticles(kFrame);
    allocations.Report(state, "allocs_per_frame");
    state.counters["particles"] = static_cast<double>(menu.fireflies->GetParticles().size());
    if (!menu.fireflies->IsAnimated()) state.SkipWithError("the fireflies stopped while measured");
}
BENCHMARK(BM_MenuFirefliesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
