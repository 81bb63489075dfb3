// The start of the game: a first scene that throws, has no engine or no progress is a reason not
// to run, said in one line by the program; the shipped game starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "app/Application.h"
#include "app/SceneSetup.h"
#include "kestrum/core/KesEngine.h"
#include "platform/config/Settings.h"
#include "platform/os/AddressOpener.h"
#include "platform/render/SpriteStore.h"
#include "platform/resources/TextResources.h"
#include "support/WorldFixture.h"

namespace {

using Platform::LogLevel;

// Tells apart the outcomes of StartFirstScene: no value when the game runs, a non-empty reason
// that the caller still has to print, and an empty reason when the error line has been written.
// Each start gets its own World, and the log sink is cleared before it so that errors are counted
// per start. The shipped assets come from the environment's directory when it is set, else from
// the one compiled in.
std::filesystem::path BuiltAssets() {
    if (const char* dir = std::getenv("GLIMORA_ASSETS_DIR")) return dir;
    return GLIMORA_TEST_ASSETS_DIR;
}

// What a part whose start runs out of memory does.
class ThrowsOnAwake : public Platform::ComponentOf<ThrowsOnAwake> {
public:
    void Awake() override { throw std::bad_alloc(); }
};

class StartGameTest : public TestSupport::WorldFixture {};

TEST_F(StartGameTest, AFirstSceneThatCannotRunTheGameIsAReason) {
    const struct {
        const char* what;
        Platform::SceneBuilder build;
        std::string reason;  // the end of the reason
    } cases[] = {
        {"a part that throws",
         [](Platform::World& w) {
             // The engine here has no progress either, as in the third case, so the exception must
             // be the reason reported and not the state it leaves.
             w.CreateObject("Engine").AddComponent<Kestrum::Core::KesEngine>();
             w.CreateObject("Broken").AddComponent<ThrowsOnAwake>();
         },
         "ThrowsOnAwake.Awake on 'Broken': std::bad_alloc"},
        {"no engine", [](Platform::World&) {}, "the engine did not come to life"},
        {"an engine without progress", [](Platform::World& w) { w.CreateObject("Engine").AddComponent<Kestrum::Core::KesEngine>(); },
         "the progress store did not load"},
    };
    for (const auto& c : cases) {
        sink.Clear();
        Platform::World scene(log, resources, storage);
        scene.RegisterScene(Glimora::App::kFirstScene, c.build);
        // A start that succeeds becomes "(none)", which matches no expected ending, so it fails
        // with readable text.
        const std::string reason = Glimora::App::StartFirstScene(scene).value_or("(none)");
        EXPECT_TRUE(reason.ends_with(c.reason)) << c.what << ": " << reason;
        EXPECT_EQ(sink.Count(LogLevel::Error), 0u) << c.what << ": the program says it, once";
    }
}

TEST_F(StartGameTest, TheShippedGameStartsAndAGameWithoutContentHasSaidWhy) {
    const std::filesystem::path assets = BuiltAssets();
    Platform::Settings settings;
    settings.LoadDefaults(assets / "settings.json", log);
    Platform::SpriteStore sprites;
    sprites.LoadManifest(assets, log);
    Platform::RecordingAddressOpener opener;
    for (const bool withContent : {true, false}) {
        sink.Clear();
        Platform::TextResources texts;
        // Leaving out the text root is what makes the second pass a game without content.
        if (withContent) texts.AddRoot(assets / "text");
        texts.AddRoot(assets);
        // The directory is declared before the storage and the world, so it is destroyed after
        // both.
        TestSupport::TempDirectory data;
        Platform::Storage place(data.path);
        Platform::World game(log, texts, place);
        game.SetScreenSize({540, 960});
        Glimora::App::RegisterScenes(game, settings, sprites, opener);
        const std::optional<std::string> failure = Glimora::App::StartFirstScene(game);
        if (withContent) {
            EXPECT_EQ(failure, std::nullopt);
            EXPECT_EQ(sink.Count(LogLevel::Error), 0u);
        } else {
            // Empty and absent differ here: an empty reason means the start failed but its error
            // is in the log.
            EXPECT_EQ(failure, std::string()) << "the progress store has said what is missing";
            EXPECT_EQ(sink.Count(LogLevel::Error), 1u);
        }
    }
}

}  // namespace
