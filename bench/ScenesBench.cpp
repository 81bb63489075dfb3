// The real game's scenes with the shipped content and art: loading the menu and the game scene
// (dictionary included) to the end of their first frame, a menu frame with its clouds and
// fireflies and a game frame during a swipe (both without drawing), and one game frame drawn
// offscreen at 540 x 960 by SDL's software renderer and by the built-in one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/GameRuntime.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/assembler/WAAssemblerLetter.h"
#include "kestrum/word/assembling/game/assembler/WAWordAssembler.h"
#include "platform/config/Settings.h"
#include "platform/files/Storage.h"
#include "platform/host/NullHost.h"
#include "platform/host/SoftwareOffscreen.h"
#include "platform/host/sdl/SdlOffscreen.h"
#include "platform/input/InputSystem.h"
#include "platform/os/AddressOpener.h"
#include "platform/scene/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game as the program builds it, headless, on the first puzzle, with an offscreen picture.
struct Game {
    std::filesystem::path assets = GLIMORA_BENCH_ASSETS_DIR;
    std::filesystem::path data = std::filesystem::temp_directory_path() / "glimora-game-bench";
    Platform::Log log;
    Platform::Settings settings;
    Platform::RecordingAddressOpener opener;
    Platform::NullHost host;
    std::unique_ptr<Glimora::App::GameRuntime> runtime;
    Platform::World* world = nullptr;
    Platform::IRenderer* renderer = nullptr;

    // SDL's software renderer draws the pictures unless another picture maker is given.
    explicit Game(Platform::NullHost::PictureMaker pictures = Platform::OpenSdlOffscreenRenderer)
        : host(log, std::move(pictures), &opener) {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        runtime = std::make_unique<Glimora::App::GameRuntime>(log, settings, assets,
                                                              std::make_unique<Platform::Storage>(data));
        settings.LoadDefaults(assets / "settings.json", log);
        runtime->LoadSprites();
        const Platform::HostOptions options;
        if (host.Start(options, runtime->Sprites())) renderer = host.Renderer();
        world = &runtime->World();
        runtime->Start(host, options);
        runtime->Step(kFrame);
        auto* progress = Kestrum::Core::KesEngine::Instance()
                             ->GetSystem<Kestrum::Serialization::GamePersisters>()
                             ->GetPersister<Kestrum::Word::Assembling::WAPersister>();
        progress->SetStageIdx(0);
        progress->SetLevelIdx(0);
        progress->SetSubLevelIdx(0);
    }
    ~Game() {
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    void LoadGame() {
        world->LoadScene("Game");
        world->ProcessPendingLoad();
        runtime->Step(kFrame);
    }
    // The screen centre of each wheel letter.
    std::vector<Platform::Vector2> LetterPoints() const {
        std::vector<Platform::Vector2> points;
        if (auto* wheel = world->FindComponent<Kestrum::Word::Assembling::WAWordAssembler>())
            for (const auto* letter : wheel->Letters()) {
                const Platform::Rect r = letter->Rect().LocalRect();
                points.push_back(letter->Rect().WorldMatrix().Apply({r.x + r.width / 2, r.y + r.height / 2}));
            }
        return points;
    }
};

void LoadMenuScene(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.world->LoadScene("Menu");
        game.world->ProcessPendingLoad();
        game.runtime->Step(kFrame);
    }
}
BENCHMARK(LoadMenuScene)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The main menu after its views have settled: tweens, clouds and every firefly move.
void MenuFrame(benchmark::State& state) {
    Game game;
    for (int i = 0; i < 120; ++i) game.runtime->Step(kFrame);
    for (auto _ : state) game.runtime->Step(kFrame);
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void LoadGameScene(benchmark::State& state) {
    Game game;
    for (auto _ : state) game.LoadGame();
}
BENCHMARK(LoadGameScene)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The finger goes round the wheel's letters and back, joining and leaving them.
void GameFrameDuringSwipe(benchmark::State& state) {
    Game game;
    game.LoadGame();
    for (int i = 0; i < 60; ++i) game.runtime->Step(kFrame);
    const auto points = game.LetterPoints();
    if (points.size() < 3) return state.SkipWithError("no wheel letters");
    Platform::InputSystem& input = game.runtime->Input();
    input.PointerDown(0, points[0]);
    std::size_t step = 0;
    for (auto _ : state) {
        const std::size_t leg = step / 8 % points.size();
        const float t = static_cast<float>(step % 8) / 8.0f;
        input.PointerMove(0, Platform::Vector2::Lerp(points[leg], points[(leg + 1) % points.size()], t));
        game.runtime->Step(kFrame);
        ++step;
    }
    input.PointerUp(0, points[0]);
}
BENCHMARK(GameFrameDuringSwipe)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void DrawGameFrame(benchmark::State& state) {
    Game game;
    if (!game.renderer) return state.SkipWithError("no renderer");
    game.LoadGame();
    for (int i = 0; i < 60; ++i) game.runtime->Step(kFrame);
    for (auto _ : state) game.renderer->DrawFrame(*game.world);
}
BENCHMARK(DrawGameFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame drawn by the built-in renderer, as headless runs draw their pictures.
void DrawGameFrameBuiltIn(benchmark::State& state) {
    Game game(Platform::OpenSoftwareOffscreenRenderer);
    if (!game.renderer) return state.SkipWithError("no renderer");
    game.LoadGame();
    for (int i = 0; i < 60; ++i) game.runtime->Step(kFrame);
    for (auto _ : state) game.renderer->DrawFrame(*game.world);
}
BENCHMARK(DrawGameFrameBuiltIn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
