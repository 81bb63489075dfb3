// A headless run without SDL: this binary links no SDL library (a test checks that), boots the
// shipped game on the null host with the built-in renderer, plays the first puzzle from a script
// and takes a screenshot of the ending.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <variant>

#include "app/GameRuntime.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "platform/config/Settings.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/host/NullHost.h"
#include "platform/host/SoftwareOffscreen.h"
#include "support/WorldFixture.h"

namespace {

std::filesystem::path BuiltAssets() {
    if (const char* dir = std::getenv("GLIMORA_ASSETS_DIR")) return dir;
    return GLIMORA_TEST_ASSETS_DIR;
}

TEST(HeadlessPuzzleTest, TheFirstPuzzleIsPlayedAndPicturedWithoutSdl) {
    Platform::Log log;
    Platform::MemoryLogSink sink(log);
    Platform::Settings settings;
    settings.LoadDefaults(BuiltAssets() / "settings.json", log);
    TestSupport::TempDirectory data;
    Platform::NullHost host(log, Platform::OpenSoftwareOffscreenRenderer);
    Glimora::App::GameRuntime game(log, settings, BuiltAssets(), std::make_unique<Platform::Storage>(data.path));
    game.LoadSprites();
    const Platform::HostOptions options;
    ASSERT_TRUE(host.Start(options, game.Sprites()));
    ASSERT_EQ(game.Start(host, options), std::nullopt);

    // The shipped first puzzle: hit, sit and this.
    auto script = Glimora::App::ScriptPlayer::Parse(
        "wait 1\npress PlayButton\nwait 1\npress SubLevel1\nwait 2\nspell hit\nwait 0.8\nspell sit\nwait 0.8\n"
        "spell this\nwait 4\n",
        "first-puzzle.script");
    ASSERT_TRUE(std::holds_alternative<Glimora::App::ScriptPlayer>(script));
    game.SetScript(std::get<Glimora::App::ScriptPlayer>(std::move(script)));
    for (int frame = 0; frame < 900 && game.HasScript(); ++frame) game.Step(1.0f / 60.0f);
    EXPECT_FALSE(game.HasScript()) << "the script did not end";

    const auto* progress = Glimora::App::CurrentProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->Stages()[0].Levels[0].SubLevels[0].HasComplete) << "the first puzzle is not solved";
    EXPECT_EQ(game.World().ActiveScene().name, "Game");

    const std::filesystem::path shot = data.path / "ending.png";
    ASSERT_TRUE(game.SaveScreenshot(shot));
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    // A picture of the game, not a cleared frame: many colours.
    std::size_t changes = 0;
    for (std::size_t i = 4; i < static_cast<std::size_t>(width) * height * 4; i += 4)
        changes += pixels[i] != pixels[i - 4] || pixels[i + 1] != pixels[i - 3] || pixels[i + 2] != pixels[i - 2];
    EXPECT_GT(changes, 10000u);
    stbi_image_free(pixels);
    game.Finish();
    EXPECT_EQ(sink.Count(Platform::LogLevel::Error), 0u);
}

}  // namespace
