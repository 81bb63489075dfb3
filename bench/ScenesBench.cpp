// The real game's scenes with the shipped content and art: loading the menu and the game scene
// (dictionary included) to the end of their first frame, cold (the first load of a fresh runtime)
// and warm (loaded again), a menu frame with its clouds and fireflies and a game frame during a
// swipe (both without drawing), and the puzzle screen drawn offscreen at 540 x 960 by SDL's
// software renderer and by the built-in one: its first drawing and its steady frame, each beside
// its baseline, one full-screen blended copy on the same renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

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
#include "platform/render/SoftwareRaster.h"
#include "platform/scene/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A cold figure makes a fresh game for every measured iteration; a few are enough.
constexpr int kColdIterations = 5;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The game as the program builds it, headless, with an offscreen picture, started on the menu
// with the first puzzle chosen (or only built up to its start, for the cold start's figure).
struct Game {
    enum class Starts { Now, Later };

    std::filesystem::path assets = GLIMORA_BENCH_ASSETS_DIR;
    std::filesystem::path data = std::filesystem::temp_directory_path() / "glimora-game-bench";
    Platform::Log log;
    Platform::Settings settings;
    Platform::RecordingAddressOpener opener;
    Platform::NullHost host;
    std::unique_ptr<Glimora::App::GameRuntime> runtime;
    Platform::World* world = nullptr;
    Platform::IRenderer* renderer = nullptr;
    const Platform::HostOptions options;

    // SDL's software renderer draws the pictures unless another picture maker is given.
    explicit Game(Starts starts = Starts::Now, Platform::NullHost::PictureMaker pictures = Platform::OpenSdlOffscreenRenderer)
        : host(log, std::move(pictures), &opener) {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        runtime = std::make_unique<Glimora::App::GameRuntime>(log, settings, assets,
                                                              std::make_unique<Platform::Storage>(data));
        settings.LoadDefaults(assets / "settings.json", log);
        runtime->LoadSprites();
        if (host.Start(options, runtime->Sprites())) renderer = host.Renderer();
        world = &runtime->World();
        if (starts == Starts::Now) Start();
    }
    // The first scene loaded, every system of the engine started with it, and its first frame.
    void Start() {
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

// The first load of the menu, as at start-up: a fresh runtime each time, whose engine starts
// every system with it.
void ColdLoadMenuScene(benchmark::State& state) {
    for (auto _ : state) {
        Game game(Game::Starts::Later);
        const auto start = std::chrono::steady_clock::now();
        game.Start();
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK(ColdLoadMenuScene)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kColdIterations);

// The menu loaded again in a runtime that has loaded it before, as on a return from a puzzle.
void WarmLoadMenuScene(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.world->LoadScene("Menu");
        game.world->ProcessPendingLoad();
        game.runtime->Step(kFrame);
    }
}
BENCHMARK(WarmLoadMenuScene)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The main menu after its views have settled: tweens, clouds and every firefly move.
void MenuFrame(benchmark::State& state) {
    Game game;
    for (int i = 0; i < 120; ++i) game.runtime->Step(kFrame);
    for (auto _ : state) game.runtime->Step(kFrame);
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The first puzzle opened from the menu of a fresh runtime.
void ColdLoadGameScene(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        const auto start = std::chrono::steady_clock::now();
        game.LoadGame();
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK(ColdLoadGameScene)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kColdIterations);

// The puzzle loaded again in a runtime that has loaded it before.
void WarmLoadGameScene(benchmark::State& state) {
    Game game;
    for (auto _ : state) game.LoadGame();
}
BENCHMARK(WarmLoadGameScene)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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

// The first puzzle after a second on screen, drawn: the first drawing of a fresh runtime, which
// prepares every picture it shows, and the steady frame after it.
void MeasureFirstDraw(benchmark::State& state, const Platform::NullHost::PictureMaker& pictures) {
    for (auto _ : state) {
        Game game(Game::Starts::Now, pictures);
        if (!game.renderer) return state.SkipWithError("no renderer");
        game.LoadGame();
        for (int i = 0; i < 60; ++i) game.runtime->Step(kFrame);
        const auto start = std::chrono::steady_clock::now();
        game.renderer->DrawFrame(*game.world);
        state.SetIterationTime(SecondsSince(start));
    }
}

void MeasureSteadyDraw(benchmark::State& state, const Platform::NullHost::PictureMaker& pictures) {
    Game game(Game::Starts::Now, pictures);
    if (!game.renderer) return state.SkipWithError("no renderer");
    game.LoadGame();
    for (int i = 0; i < 60; ++i) game.runtime->Step(kFrame);
    game.renderer->DrawFrame(*game.world);
    for (auto _ : state) game.renderer->DrawFrame(*game.world);
}

// SDL's software renderer, as a window without OpenGL draws.
void DrawPuzzleScreenFirstSdl(benchmark::State& state) { MeasureFirstDraw(state, Platform::OpenSdlOffscreenRenderer); }
BENCHMARK(DrawPuzzleScreenFirstSdl)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kColdIterations);

void DrawPuzzleScreenSteadySdl(benchmark::State& state) { MeasureSteadyDraw(state, Platform::OpenSdlOffscreenRenderer); }
BENCHMARK(DrawPuzzleScreenSteadySdl)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The built-in renderer, as headless runs draw their pictures.
void DrawPuzzleScreenFirstBuiltIn(benchmark::State& state) {
    MeasureFirstDraw(state, Platform::OpenSoftwareOffscreenRenderer);
}
BENCHMARK(DrawPuzzleScreenFirstBuiltIn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kColdIterations);

void DrawPuzzleScreenSteadyBuiltIn(benchmark::State& state) {
    MeasureSteadyDraw(state, Platform::OpenSoftwareOffscreenRenderer);
}
BENCHMARK(DrawPuzzleScreenSteadyBuiltIn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The baselines of the drawn puzzle: one picture as large as the screen copied 1:1 over it with
// blending, untinted, the least a frame of translucent art over a background costs. Every pixel
// of the picture is translucent (alpha 64 to 191), so none takes the shortcut of a transparent
// or an opaque pixel.
constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;

std::vector<std::uint8_t> TranslucentPicture() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * kScreenWidth + x) * 4;
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>(x + y);
            p[3] = static_cast<std::uint8_t>(64 + (x ^ y) % 128);
        }
    return rgba;
}

// On SDL's software renderer in its fastest format, ARGB8888 for the frame and the picture alike.
void FullScreenBlendedCopySdl(benchmark::State& state) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    SDL_Texture* picture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                        kScreenWidth, kScreenHeight)
                                    : nullptr;
    if (picture == nullptr) {
        state.SkipWithError(SDL_GetError());
    } else {
        const std::vector<std::uint8_t> rgba = TranslucentPicture();
        std::vector<std::uint8_t> argb(rgba.size());
        SDL_ConvertPixels(kScreenWidth, kScreenHeight, SDL_PIXELFORMAT_RGBA32, rgba.data(), kScreenWidth * 4,
                          SDL_PIXELFORMAT_ARGB8888, argb.data(), kScreenWidth * 4);
        SDL_UpdateTexture(picture, nullptr, argb.data(), kScreenWidth * 4);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        for (auto _ : state) {
            SDL_RenderCopy(renderer, picture, nullptr, nullptr);
            SDL_RenderFlush(renderer);
        }
    }
    if (picture) SDL_DestroyTexture(picture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (frame) SDL_FreeSurface(frame);
}
BENCHMARK(FullScreenBlendedCopySdl)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FullScreenBlendedCopyBuiltIn(benchmark::State& state) {
    Platform::FrameBuffer frame(kScreenWidth, kScreenHeight);
    frame.Clear({26, 31, 51, 255});
    const std::vector<std::uint8_t> rgba = TranslucentPicture();
    const Platform::ImageView picture{rgba.data(), kScreenWidth, kScreenHeight};
    const Platform::PixelRect whole{0, 0, kScreenWidth, kScreenHeight};
    for (auto _ : state) {
        frame.DrawStretched(picture, whole, whole, {255, 255, 255, 255});
        benchmark::DoNotOptimize(frame.Pixels().data());
    }
}
BENCHMARK(FullScreenBlendedCopyBuiltIn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
