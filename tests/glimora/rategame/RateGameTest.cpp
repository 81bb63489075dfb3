// The rate prompt: counting scene loads to the threshold, the three answers with their press
// animation, sound, save and store page, the saved file's form, stopped and damaged files, and
// the prompt drawn over the real menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "glimora/rategame/RateGameManager.h"
#include "glimora/rategame/RateGameTemplate.h"
#include "glimora/rategame/RatePersister.h"
#include "glimora/word/core/shared/GWAudioSettings.h"
#include "glimora/word/setup/MenuSceneSetup.h"
#include "glimora/word/setup/SpriteSetup.h"
#include "kestrum/audio/AudioSystemTemplate.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "platform/audio/SimulatedAudioDevice.h"
#include "platform/audio/WavFile.h"
#include "platform/files/Files.h"
#include "platform/host/sdl/SdlRenderer.h"
#include "platform/input/InputSystem.h"
#include "platform/os/AddressOpener.h"
#include "platform/serialization/JsonRecord.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Image.h"
#include "support/WorldFixture.h"

namespace {

using Platform::SceneObject;
using RateGameSystem::RateGameManager;
using RateGameSystem::RatePersister;

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.glimora.word";
// Long enough for every show and press animation to end.
constexpr int kSettleFrames = 40;

Platform::Settings TestSettings(int showCounter) {
    return Platform::Settings(Platform::Settings::Json{
        {"store", {{"link_android", kStorePage}, {"link_amazon", "amzn://apps/android?p=com.glimora.word"}}},
        {"rate", {{"show_counter", showCounter}}}});
}

// Two scenes ("A" and "B") that each start the engine with the persisters, the audio and the
// prompt, and hold a full-screen element that takes presses, as a real scene's background does.
class RateGameTest : public TestSupport::WorldFixture {
protected:
    TestSupport::TempDirectory assets;
    Platform::SimulatedAudioDevice device;
    Platform::SpriteStore sprites;  // no art: the view still works, drawn in plain colours
    Platform::RecordingAddressOpener opener;
    std::unique_ptr<Platform::InputSystem> input;  // over the current world
    Platform::Settings settings = TestSettings(5);
    int sceneTaps = 0;

    void SetUp() override {
        std::vector<std::int16_t> silence(4410, 0);
        ASSERT_TRUE(Platform::Files::WriteBytes(assets.path / "audio/sfx/pop.wav", Platform::EncodeWavPcm16(silence, 44100, 1)));
        resources.AddRoot(assets.path);
        world->SetAudioDevice(device);
    }
    void TearDown() override { world.reset(); }

    std::filesystem::path RateFile() const { return dataDir.path / RatePersister::kFileName; }
    std::string RateFileText() const { return Platform::Files::ReadText(RateFile()).value_or("<none>"); }
    void WriteRateFile(const std::string& text) const { ASSERT_TRUE(Platform::Files::WriteText(RateFile(), text)); }

    void RegisterScenes(bool withRatePersister = true) {
        input = std::make_unique<Platform::InputSystem>(*world);
        auto persisters = std::make_shared<SceneObject>("GamePersisters");
        persisters->AddComponent<Kestrum::Serialization::GamePersisters>();
        if (withRatePersister) RateGameSystem::AddRatePersister(*persisters);
        Kestrum::Audio::AudioSystemSetup audio;
        audio.m_effectPlayers = 4;
        const std::vector<Platform::ObjectTemplate> systems{persisters, Kestrum::Audio::BuildAudioSystem(audio),
                                                            RateGameSystem::BuildRateGameSystem(settings, opener, sprites)};
        for (const char* name : {"A", "B"}) {
            world->RegisterScene(name, [this, systems](Platform::World& w) {
                w.CreateObject("KesEngine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;
                SceneObject& canvas = w.CreateObject("SceneCanvas");
                canvas.AddComponent<Platform::Canvas>();
                SceneObject& background = canvas.CreateChild("Background");
                background.Rect().sizeDelta = {1080, 1920};
                background.AddComponent<Platform::Image>();
                background.AddComponent<Platform::PointerEventHooks>().entries.push_back(
                    {Platform::PointerEventType::Click, {[this](const Platform::PointerEventData&) { ++sceneTaps; }}});
            });
        }
    }
    // One scene load, alternating the scenes, and a frame of it.
    void LoadScenes(int count) {
        for (int i = 0; i < count; ++i) {
            world->LoadScene(world->FrameCount() % 2 == 0 ? "A" : "B");
            world->ProcessPendingLoad();
            Frames(1);
        }
    }
    // Loads scenes until the prompt shows; the load that showed it (from 1), or none within limit.
    std::optional<int> LoadsUntilShown(int limit) {
        for (int i = 1; i <= limit; ++i) {
            LoadScenes(1);
            if (Manager().IsShown()) return i;
        }
        return std::nullopt;
    }

    RateGameManager& Manager() const { return *Kestrum::Core::KesEngine::Instance()->GetSystem<RateGameManager>(); }
    RatePersister& Persister() const { return *Manager().Persister(); }
    // A real tap at the centre of one of the view's buttons.
    void Tap(SceneObject* button) {
        ASSERT_NE(button, nullptr);
        const Platform::Vector2 at = button->Rect().WorldPosition();
        input->PointerDown(0, at);
        input->PointerUp(0, at);
    }
};

TEST_F(RateGameTest, AFreshInstallShowsThePromptOnTheFifthSceneLoadOverTheScene) {
    RegisterScenes();
    LoadScenes(1);
    EXPECT_TRUE(sink.Contains(Platform::LogLevel::Info, "ptd data doesnt exist, create new"));
    for (int load = 1; load < 5; ++load) {
        EXPECT_FALSE(Manager().IsShown()) << "load " << load;
        EXPECT_EQ(Persister().RateGameCount(), load);
        LoadScenes(1);
    }
    ASSERT_TRUE(Manager().IsShown());
    EXPECT_EQ(Persister().RateGameCount(), 0);
    EXPECT_EQ(RateFileText(), R"({"m_stopRateGame":false,"m_counter":0})") << "counting is not saved by itself";

    // The view is the world's last root: drawn last, and the first to take a press.
    EXPECT_EQ(world->Roots().back().get(), Manager().m_viewObj);
    Frames(kSettleFrames);
    EXPECT_FLOAT_EQ(Manager().m_viewObj->GetComponent<Platform::ElementGroup>()->alpha, 1.0f);
    const Platform::Vector2 corner{20, 20};
    input->PointerDown(0, corner);
    input->PointerUp(0, corner);
    EXPECT_EQ(sceneTaps, 0) << "the dimmed screen takes every press around the panel";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(RateGameTest, OkAndNoStopThePromptForGoodAndOkOpensTheStorePageAfterThePress) {
    for (const std::string answer : {"ok", "no"}) {
        SCOPED_TRACE(answer);
        world = std::make_unique<Platform::World>(log, resources, storage);
        world->SetAudioDevice(device);
        Platform::Files::Delete(RateFile());
        opener.opened.clear();
        RegisterScenes();
        ASSERT_EQ(LoadsUntilShown(10), 5);
        Frames(kSettleFrames);
        RateGameManager& manager = Manager();
        const int popsBefore = device.PlaysOf("pop");

        Tap(answer == "ok" ? manager.m_buttonYes : manager.m_buttonNo);
        Tap(manager.m_buttonClose);  // a second answer while the first is animated is ignored
        Frames(2);
        EXPECT_EQ(device.PlaysOf("pop"), popsBefore + 1);
        EXPECT_TRUE(manager.IsShown()) << "the press animation plays first";
        EXPECT_TRUE(opener.opened.empty());
        EXPECT_FALSE(Persister().StopRateGame());

        Frames(kSettleFrames);
        EXPECT_FALSE(manager.IsShown());
        EXPECT_EQ(RateFileText(), R"({"m_stopRateGame":true,"m_counter":0})");
        EXPECT_EQ(opener.opened, answer == "ok" ? std::vector<std::string>{kStorePage} : std::vector<std::string>{});
        EXPECT_EQ(LoadsUntilShown(20), std::nullopt);
        EXPECT_EQ(sceneTaps, 0);
        world.reset();
    }
}

TEST_F(RateGameTest, TheCloseButtonOnlyHidesThePromptAndItComesBackAfterFiveMoreLoads) {
    RegisterScenes();
    ASSERT_EQ(LoadsUntilShown(10), 5);
    Frames(kSettleFrames);
    const std::string saved = RateFileText();
    Tap(Manager().m_buttonClose);
    Frames(kSettleFrames);
    EXPECT_FALSE(Manager().IsShown());
    EXPECT_FALSE(Persister().StopRateGame());
    EXPECT_EQ(RateFileText(), saved) << "closing saves nothing";
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(LoadsUntilShown(10), 5);
    EXPECT_EQ(world->Roots().back().get(), Manager().m_viewObj) << "raised above the scene loaded since";
}

// A scene can load while the prompt is up (the keyboard's way back to the menu): the prompt stays
// over the new scene and keeps taking its answer, instead of hiding below it out of reach.
TEST_F(RateGameTest, ThePromptStaysOverASceneLoadedWhileItShows) {
    RegisterScenes();
    ASSERT_EQ(LoadsUntilShown(10), 5);
    Frames(kSettleFrames);
    LoadScenes(1);
    ASSERT_TRUE(Manager().IsShown());
    EXPECT_EQ(world->Roots().back().get(), Manager().m_viewObj);
    const Platform::Vector2 corner{20, 20};
    input->PointerDown(0, corner);
    input->PointerUp(0, corner);
    EXPECT_EQ(sceneTaps, 0);
    Tap(Manager().m_buttonNo);
    Frames(kSettleFrames);
    EXPECT_FALSE(Manager().IsShown());
    EXPECT_TRUE(Persister().StopRateGame());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(RateGameTest, AButtonWithoutPressTweensPlaysTheSoundAndLeavesThePromptOpen) {
    RegisterScenes();
    ASSERT_EQ(LoadsUntilShown(10), 5);
    Manager().OnButtonPress("later");
    Frames(kSettleFrames);
    EXPECT_EQ(device.PlaysOf("pop"), 1);
    EXPECT_TRUE(Manager().IsShown());
    Tap(Manager().m_buttonNo);  // the stray press blocks no real answer
    Frames(kSettleFrames);
    EXPECT_TRUE(Persister().StopRateGame());
}

TEST_F(RateGameTest, TheSavedFileIsCompactJsonWithItsKeysInOrderAndIsReadBack) {
    RegisterScenes();
    LoadScenes(3);
    Kestrum::Core::KesEngine::Instance()->GetSystem<Kestrum::Serialization::GamePersisters>()->SaveAll();
    EXPECT_EQ(RateFileText(), R"({"m_stopRateGame":false,"m_counter":3})");

    // A new run goes on counting from the saved count.
    world = std::make_unique<Platform::World>(log, resources, storage);
    world->SetAudioDevice(device);
    RegisterScenes();
    EXPECT_EQ(LoadsUntilShown(10), 2);
}

// What the file says, and on which load of the run the prompt first shows (none: never).
struct SavedCase {
    const char* text;
    std::optional<int> firstShown;
    // What becomes of the file: used as it is, read in part (one error line, a copy kept aside and
    // what was read saved), or unusable (one error line, moved aside, a fresh record).
    enum class Kept { AsItIs, InPart, Unusable } kept;
};

TEST_F(RateGameTest, StoppedOddAndDamagedFilesNeverCrashAndDecideTheFirstShowing) {
    using Kept = SavedCase::Kept;
    const SavedCase cases[] = {
        {R"({"m_stopRateGame":true,"m_counter":40})", std::nullopt, Kept::AsItIs},
        {R"({"m_stopRateGame":false,"m_counter":2147483647})", 1, Kept::AsItIs},  // the count stays at its limit
        {R"({"m_counter":-3})", 8, Kept::AsItIs},
        {R"({"m_stopRateGame":1,"m_counter":"4"})", std::nullopt, Kept::AsItIs},  // read as what they say
        {R"({"m_stopRateGame":"yes","m_counter":4,"extra":[1]})", 1, Kept::InPart},  // "yes" keeps the default
        {R"({"m_counter":9e99})", 1, Kept::InPart},  // clamped to the limit
        {"not json at all", 5, Kept::Unusable},
        {"", 5, Kept::Unusable},
        {R"({"m_stopRateGame":true,"m_counter":)", 5, Kept::Unusable},
        {"[true,3]", 5, Kept::Unusable},
    };
    for (const SavedCase& c : cases) {
        SCOPED_TRACE(c.text);
        world = std::make_unique<Platform::World>(log, resources, storage);
        world->SetAudioDevice(device);
        sink.Clear();
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path)) std::filesystem::remove(entry.path());
        WriteRateFile(c.text);
        RegisterScenes();
        EXPECT_EQ(LoadsUntilShown(12), c.firstShown);
        EXPECT_EQ(Errors().size(), c.kept == Kept::AsItIs ? 0u : 1u);
        EXPECT_EQ(sink.Contains(Platform::LogLevel::Info, "ptd data doesnt exist, create new"), c.kept == Kept::Unusable);
        std::vector<std::string> aside;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path))
            if (entry.path().filename() != RatePersister::kFileName) aside.push_back(entry.path().string());
        ASSERT_EQ(aside.size(), c.kept == Kept::AsItIs ? 0u : 1u);
        if (c.kept == Kept::InPart) {
            EXPECT_EQ(Platform::Files::ReadText(aside.front()), c.text) << "a copy of the file as it was";
            EXPECT_NE(Errors().front().find(aside.front()), std::string::npos);
        }
        world.reset();
    }
}

TEST_F(RateGameTest, AnUnreadableFileStaysAsItIsAndAnOversizeOneIsMovedAside) {
    // A link that leads to itself cannot be opened, as a file without read permission cannot.
    std::filesystem::create_symlink(RatePersister::kFileName, RateFile());
    RegisterScenes();
    EXPECT_EQ(LoadsUntilShown(12), 5) << "a fresh record in memory";
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("cannot be read"), std::string::npos) << Errors()[0];
    EXPECT_FALSE(sink.Contains(Platform::LogLevel::Info, "ptd data doesnt exist, create new"));
    Kestrum::Core::KesEngine::Instance()->GetSystem<Kestrum::Serialization::GamePersisters>()->SaveAll();
    EXPECT_TRUE(std::filesystem::is_symlink(RateFile())) << "not written over";

    world.reset();
    std::filesystem::remove(RateFile());
    WriteRateFile(R"({"m_stopRateGame":true})" + std::string(RatePersister::kMaxFileBytes, ' '));
    world = std::make_unique<Platform::World>(log, resources, storage);
    world->SetAudioDevice(device);
    sink.Clear();
    RegisterScenes();
    EXPECT_EQ(LoadsUntilShown(12), 5) << "too large to be taken at its word";
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("larger than"), std::string::npos) << Errors()[0];
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.path)) kept += entry.path().extension() == ".corrupt";
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(RateFileText(), R"({"m_stopRateGame":false,"m_counter":0})") << "a fresh record, saved at once";
}

TEST_F(RateGameTest, WithoutItsPersisterThePromptReportsItAndNeverShows) {
    RegisterScenes(false);
    EXPECT_EQ(LoadsUntilShown(8), std::nullopt);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors().front(), "the rate prompt has no RatePersister among the persisters; it stays hidden");
}

// The build's art and text assets, next to the test binary's build.
std::filesystem::path BuiltAssets() {
    if (const char* dir = std::getenv("GLIMORA_ASSETS_DIR")) return dir;
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path().parent_path() / "assets";
}

TEST_F(RateGameTest, DrawsThePromptOverTheMenuOffscreen) {
    const std::filesystem::path built = BuiltAssets();
    if (!std::filesystem::exists(built / "sprites/manifest.json")) GTEST_SKIP() << "no built art under " << built;
    ASSERT_GT(sprites.LoadManifest(built, log), 0u);
    resources.AddRoot(built / "text");
    resources.AddRoot(built);
    auto renderer = Platform::SdlRenderer::Create(Platform::RendererOptions{}, sprites, log);
    ASSERT_NE(renderer, nullptr);
    world->SetScreenSize(renderer->OutputSize());

    // The menu as the game builds it, with the prompt's threshold at one load.
    settings = TestSettings(1);
    Kestrum::Word::Assembling::StagesData content;
    if (const auto text = resources.LoadText("stagedata")) Platform::FromJson(*text, content);
    auto persisters = std::make_shared<SceneObject>("GamePersisters");
    persisters->AddComponent<Kestrum::Serialization::GamePersisters>();
    persisters->CreateChild("WAPersister").AddComponent<Kestrum::Word::Assembling::WAPersister>();
    RateGameSystem::AddRatePersister(*persisters);
    auto audioSettings = std::make_shared<SceneObject>("AudioSettings");
    audioSettings->AddComponent<Glimora::Word::GWAudioSettings>();
    const std::vector<Platform::ObjectTemplate> systems{
        persisters, Kestrum::Audio::BuildAudioSystem({}), audioSettings, Glimora::Word::BuildSpriteManager(sprites, content),
        RateGameSystem::BuildRateGameSystem(settings, opener, sprites)};
    world->RegisterScene("Menu", [this, systems](Platform::World& w) { Glimora::Word::BuildMenuScene(w, systems, sprites); });
    world->LoadScene("Menu");
    world->ProcessPendingLoad();
    Frames(kSettleFrames);
    ASSERT_TRUE(Manager().IsShown());
    renderer->DrawFrame(*world);

    const std::filesystem::path shot = dataDir.path / "rate_prompt.png";
    ASSERT_TRUE(renderer->SaveScreenshot(shot));
    const std::filesystem::path artifacts = std::filesystem::current_path() / "tests_artifacts";
    std::filesystem::create_directories(artifacts);
    std::filesystem::copy_file(shot, artifacts / "rate_prompt.png", std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
