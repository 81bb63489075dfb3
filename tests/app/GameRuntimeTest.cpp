// The one wiring of the game on the null host: the shipped game starts, a script plays through
// the runtime's frames and its quit ends them, the game's time stands still while a renderer holds
// frames back for their pictures, a screenshot needs a host that can draw, and the null host's
// data directory is the one asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameRuntime.h"
#include "app/SceneSetup.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/core/WAGameController.h"
#include "platform/config/Settings.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/host/NullHost.h"
#include "platform/os/AddressOpener.h"
#include "platform/render/Renderer.h"
#include "support/WorldFixture.h"

namespace {

// Starts a GameRuntime on a host and steps it frame by frame, checking what the steps do to the
// script, the world's time and the frames shown. Started joins the parts in the order they need:
// the runtime with its storage, the sprites, the host, then the game itself. For the test of held
// frames, DrawingHost hands the runtime a HoldingRenderer, whose ready flag the test turns between
// steps. Assets come from GLIMORA_ASSETS_DIR when that is set, else from the directory compiled
// in.
std::filesystem::path BuiltAssets() {
    if (const char* dir = std::getenv("GLIMORA_ASSETS_DIR")) return dir;
    return GLIMORA_TEST_ASSETS_DIR;
}

class GameRuntimeTest : public ::testing::Test {
protected:
    // The settings are filled before a test body runs, because Started passes them to the runtime
    // it makes.
    void SetUp() override { settings.LoadDefaults(BuiltAssets() / "settings.json", log); }

    // The runtime on the host, started on its first scene.
    std::unique_ptr<Glimora::App::GameRuntime> Started(Platform::Host& host) {
        auto game = std::make_unique<Glimora::App::GameRuntime>(log, settings, BuiltAssets(),
                                                                std::make_unique<Platform::Storage>(data.path));
        game->LoadSprites();
        const Platform::HostOptions options;
        // The sprites must be loaded by now, as the host is handed their store. EXPECT is used
        // because ASSERT returns without a value and so cannot stand in a function that returns
        // one.
        EXPECT_TRUE(host.Start(options, game->Sprites()));
        EXPECT_EQ(game->Start(host, options), std::nullopt);
        return game;
    }

    Platform::Log log;
    // Attached to the log on construction, so it has to be declared after it.
    Platform::MemoryLogSink sink{log};
    Platform::Settings settings;
    Platform::RecordingAddressOpener opener;
    TestSupport::TempDirectory data;
};

TEST_F(GameRuntimeTest, AScriptPlaysThroughTheStepsAndItsQuitEndsThem) {
    // With no function given to open a renderer, this host runs the game without drawing.
    Platform::NullHost host(log, nullptr, &opener);
    auto game = Started(host);
    EXPECT_EQ(game->World().ActiveScene().name, Glimora::App::kFirstScene);
    EXPECT_EQ(game->World().ScreenSize(), Platform::Vector2(540, 960));

    auto script = Glimora::App::ScriptPlayer::Parse("wait 0.5\npress PlayButton\nwait 1\nquit\n", "test.script");
    ASSERT_TRUE(std::holds_alternative<Glimora::App::ScriptPlayer>(script));
    game->SetScript(std::get<Glimora::App::ScriptPlayer>(std::move(script)));
    // Only steps that return true are counted, so the one that ends the run is left out; the bound
    // of 1000 stops the loop if the quit never comes.
    int frames = 0;
    while (frames < 1000 && game->Step(1.0f / 60.0f)) ++frames;
    // Half a second and a second at 60 frames a second, the press in between.
    EXPECT_NEAR(frames, 90, 2);
    EXPECT_FALSE(game->HasScript());
    game->Finish();
}

// A renderer that shows a frame only when told its pictures are ready.
class HoldingRenderer final : public Platform::IRenderer {
public:
    // Governs DrawFrameWhenReady alone; DrawFrame shows its frame whatever this says.
    bool ready = false;
    // Counts frames from both ways of drawing, so a held frame leaves it unchanged.
    int shown = 0;
    void DrawFrame(const Platform::World&) override { ++shown; }
    bool DrawFrameWhenReady(const Platform::World&) override {
        shown += ready ? 1 : 0;
        return ready;
    }
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }
    Platform::Vector2 OutputSize() const override { return {540, 960}; }
};

// The null host's parts, with a window's habit of drawing every frame.
class DrawingHost final : public Platform::Host {
public:
    // The inner host gets no function to open a renderer, because this class hands out its own.
    DrawingHost(Platform::Log& log, Platform::IAddressOpener& opener) : m_inner(log, nullptr, &opener) {}
    HoldingRenderer renderer;
    bool Start(const Platform::HostOptions& options, const Platform::SpriteStore& sprites) override {
        return m_inner.Start(options, sprites);
    }
    bool PumpEvents(Platform::InputSystem& input, Platform::World& world, bool scripted) override {
        return m_inner.PumpEvents(input, world, scripted);
    }
    Platform::FrameClock& Clock() override { return m_inner.Clock(); }
    Platform::IRenderer* Renderer() override { return &renderer; }
    bool DrawsEveryFrame() const override { return true; }
    bool ShowsFrames() const override { return true; }
    Platform::AudioDevice* Audio() override { return nullptr; }
    Platform::IAddressOpener& AddressOpener() override { return m_inner.AddressOpener(); }
    std::optional<std::filesystem::path> DataDirectory(const std::optional<std::filesystem::path>& asked) override {
        return m_inner.DataDirectory(asked);
    }

private:
    // Answers for the start, events, clock, address opener and data directory; the questions of
    // drawing and sound are answered by the outer class.
    Platform::NullHost m_inner;
};

// The first step shows a frame although ready is false, the second is held after its 0.1 seconds
// have passed, and the next 20 add no time. Once ready is set, one step shows the held moment and
// the following one moves on by 0.1.
TEST_F(GameRuntimeTest, TheGamesTimeStandsStillWhileFramesAreHeldForTheirPictures) {
    DrawingHost host(log, opener);
    auto game = Started(host);
    auto script = Glimora::App::ScriptPlayer::Parse("wait 0.5\nquit\n", "test.script");
    game->SetScript(std::get<Glimora::App::ScriptPlayer>(std::move(script)));

    // The start-up's frame waits for its pictures; a later one not ready is held, its own time
    // passing, then none until a frame is shown.
    ASSERT_TRUE(game->Step(0.1f));
    EXPECT_TRUE(game->ShowedLastFrame());
    EXPECT_EQ(host.renderer.shown, 1);
    ASSERT_TRUE(game->Step(0.1f));
    EXPECT_FALSE(game->ShowedLastFrame());
    const float held = game->World().Time();
    // Twenty steps would make 2 seconds, four times the script's wait, so the quit would have come
    // if held frames counted.
    for (int frame = 0; frame < 20; ++frame) ASSERT_TRUE(game->Step(0.1f));
    EXPECT_FLOAT_EQ(game->World().Time(), held);
    EXPECT_TRUE(game->HasScript()) << "the script's wait stands still too";

    host.renderer.ready = true;
    ASSERT_TRUE(game->Step(0.1f));
    EXPECT_TRUE(game->ShowedLastFrame());
    EXPECT_FLOAT_EQ(game->World().Time(), held) << "the frame that is shown at last shows the held moment";
    ASSERT_TRUE(game->Step(0.1f));
    EXPECT_NEAR(game->World().Time(), held + 0.1f, 1e-4f);
    // The start-up's frame and the two after ready was set; the 21 held ones added nothing.
    EXPECT_EQ(host.renderer.shown, 3);
    game->Finish();
}

TEST_F(GameRuntimeTest, TheDictionaryIsBuiltOnceARunAndEveryPuzzleUsesIt) {
    Platform::NullHost host(log, nullptr, &opener);
    auto game = Started(host);
    auto* progress = Kestrum::Core::KesEngine::Instance()
                         ->GetSystem<Kestrum::Serialization::GamePersisters>()
                         ->GetPersister<Kestrum::Word::Assembling::WAPersister>();
    ASSERT_NE(progress, nullptr);
    // The scene is loaded directly, without going through the menus, so the puzzle is chosen here
    // by setting all three indices.
    progress->SetStageIdx(0);
    progress->SetLevelIdx(0);
    progress->SetSubLevelIdx(0);
    // The address is kept, not the contents: a second dictionary with the same words would fail
    // the comparison below.
    const Kestrum::Word::CWordDictionary* built = progress->Dictionary().get();
    ASSERT_NE(built, nullptr);
    for (int load = 0; load < 2; ++load) {
        game->World().LoadScene("Game");
        // Carries out the load just asked for, so that the controller found after the step is the
        // new scene's.
        game->World().ProcessPendingLoad();
        game->Step(1.0f / 60.0f);
        const auto* controller = game->World().FindComponent<Kestrum::Word::Assembling::WAGameController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(&controller->Dictionary(), built) << "puzzle load " << load;
        EXPECT_TRUE(controller->Dictionary().Has("this"));
    }
}

TEST_F(GameRuntimeTest, AScreenshotNeedsAHostThatDraws) {
    Platform::NullHost host(log, nullptr, &opener);
    auto game = Started(host);
    game->Step(1.0f / 60.0f);
    EXPECT_FALSE(game->SaveScreenshot(data.path / "shot.png"));
    // Exactly one error: the refusal is logged once, and neither the start nor the step before it
    // logged any.
    EXPECT_EQ(sink.Count(Platform::LogLevel::Error), 1u);
    EXPECT_FALSE(std::filesystem::exists(data.path / "shot.png"));
}

TEST_F(GameRuntimeTest, TheNullHostKeepsTheAskedDataDirectoryAndAFailedPictureStopsIt) {
    // This opener returns an empty pointer, as one that could not open a renderer would, and that
    // alone must make Start return false.
    Platform::NullHost host(log, [](const Platform::HostOptions&, const Platform::SpriteStore&, Platform::Log&,
                                    std::string&) { return std::unique_ptr<Platform::IRenderer>(); });
    // The directory is answered before the host has been started.
    EXPECT_EQ(host.DataDirectory(data.path), data.path);
    Platform::SpriteStore sprites;
    EXPECT_FALSE(host.Start(Platform::HostOptions{}, sprites));
    EXPECT_EQ(host.Renderer(), nullptr);
    EXPECT_EQ(host.Audio(), nullptr);
}

}  // namespace
