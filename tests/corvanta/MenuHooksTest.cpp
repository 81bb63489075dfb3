// The cross-promotion in the game's own menu scene: the icons appear on the main menu once the
// catalogue is in, the navigation buttons hide and show them, they keep clear of the title and
// the PLAY button, and the menu and the popup are drawn with the build's art.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvanta/PromoFileServer.h"
#include "corvanta/cross_promo/view/CVCrossPromo.h"
#include "corvanta/cross_promo/view/CrossPromoTemplate.h"
#include "glimora/word/core/settings/GWSettingsPersister.h"
#include "glimora/word/core/shared/GWAudioSettings.h"
#include "glimora/word/setup/MenuSceneSetup.h"
#include "glimora/word/setup/SpriteSetup.h"
#include "kestrum/audio/AudioSystemTemplate.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "platform/host/sdl/SdlRenderer.h"
#include "platform/images/ImageCodec.h"
#include "platform/input/InputSystem.h"
#include "platform/serialization/JsonRecord.h"
#include "support/WorldFixture.h"

namespace {

using Corvanta::CrossPromo::CVCrossPromo;
using Platform::LogLevel;
using Platform::SceneObject;
using Platform::Vector2;

// The build's art and text assets, next to the test binary's build.
std::filesystem::path BuiltAssets() {
    // The environment variable wins when it is set, even to a folder that does not exist.
    if (const char* dir = std::getenv("GLIMORA_ASSETS_DIR")) return dir;
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // Goes up two levels from the binary: /b/tests/run leads to /b/assets. If the link cannot be
    // read the result is an empty path, so later lookups below it become relative to the working
    // directory.
    return error ? std::filesystem::path() : exe.parent_path().parent_path() / "assets";
}

// A bright app icon or promotional picture: a diagonal blend of two colours with a light disc.
std::string ArtFile(int width, int height, Platform::Color from, Platform::Color to, bool png) {
    Platform::ImageData image;
    image.width = width;
    image.height = height;
    // Rows go on the outside because the pixels are appended to rgba in order, four bytes at a
    // time, row after row.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The average of both fractions runs from 0 at the top left to just under 1 at the
            // bottom right; the last pixel of a 192 x 192 icon gets 191/192, about 0.995.
            const float t = (static_cast<float>(x) / width + static_cast<float>(y) / height) / 2.0f;
            const float dx = x - width * 0.5f, dy = y - height * 0.45f;
            // Compares squared lengths, so the radius is the root of 0.08, about 0.28 of the
            // shorter side: some 54 pixels for a 192 x 192 icon and 71 for a 512 x 250 picture.
            const bool disc = dx * dx + dy * dy < 0.08f * static_cast<float>(std::min(width, height) * std::min(width, height));
            const auto channel = [&](float a, float b) {
                // The clamp below comes before the cast because a float outside the byte's range
                // has no defined conversion. The disc's 0.95 ends up as 242.
                const float v = disc ? 0.95f : a + (b - a) * t;
                return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f);
            };
            image.rgba.insert(image.rgba.end(), {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), 255});
        }
    return TestSupport::Bytes(png ? Platform::ImageCodec::EncodePng(image) : Platform::ImageCodec::EncodeJpeg(image));
}

// The corners of an element on the screen, as a box (the elements here are not rotated).
Platform::Rect ScreenBox(const SceneObject& object, float grow = 1.0f) {
    // Two opposite corners are enough without rotation. The absolute values keep the size positive
    // when a scale mirrors the element, and grow works around the centre: a width of 300 with 1.1
    // becomes 330, 15 more on either side.
    const Platform::Rect local = object.Rect().LocalRect();
    const Platform::Affine2D world = object.Rect().WorldMatrix();
    const Vector2 a = world.Apply({local.x, local.y});
    const Vector2 b = world.Apply({local.x + local.width, local.y + local.height});
    const Vector2 centre{(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f};
    const float w = std::abs(b.x - a.x) * grow, h = std::abs(b.y - a.y) * grow;
    return Platform::Rect(centre.x - w / 2.0f, centre.y - h / 2.0f, w, h);
}

// The comparisons are strict, so boxes that merely touch do not overlap: one that ends at x = 100
// and one that starts there are clear of each other.
bool Overlap(const Platform::Rect& p, const Platform::Rect& q) {
    return p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height;
}

// Runs the real menu scene against a local file server. SetUp fills the server and the settings
// but loads nothing, so a test can still change the answers or the screen size before it calls
// LoadMenu; Promo, Find, Tap and IconsShown need the loaded scene.
class MenuHooksTest : public TestSupport::WorldFixture {
protected:
    // Listens from its construction on, so its address is known by the time SetUp copies it into
    // the settings.
    TestSupport::PromoFileServer files;
    Platform::SpriteStore sprites;
    Platform::RecordingAddressOpener opener;
    // Made in LoadMenu, as it is built on the fixture's world.
    std::unique_ptr<Platform::InputSystem> input;
    Corvanta::CrossPromo::CrossPromoSettings settings;
    std::filesystem::path built = BuiltAssets();

    void SetUp() override {
        settings.baseUrl = files.BaseUrl();
        settings.prefix = "glimoraword";
        // In real seconds, well above the 500 ms delay one test asks for and well below the 20
        // seconds FramesUntilDownloaded waits.
        settings.http.totalTimeoutSeconds = 5.0;
        // An entry without a big picture carries an empty thumbnail, as sudoku does. The icons/
        // and thumbs/ folders named here are not part of the served paths: the pictures below lie
        // directly under the prefix, by file name.
        const auto app = [](const std::string& name, const std::string& title, bool big) {
            return nlohmann::json{{"name", title},
                                  {"icon", "icons/" + name + ".png"},
                                  {"thumbnail", big ? "thumbs/" + name + "_big.jpg" : ""},
                                  {"ios", "https://apps.apple.com/app/" + name},
                                  {"google", "https://play.google.com/store/apps/details?id=com.glimora." + name},
                                  {"amazon", "amzn://apps/android?p=com.glimora." + name}};
        };
        ServeCatalogue({app("tiles", "Tile Meadow", true), app("sudoku", "Sudoku Garden", false),
                        app("bubbles", "Bubble Bay", true)});
        files.Serve("glimoraword/tiles.png", ArtFile(192, 192, {1.0f, 0.45f, 0.2f, 1}, {0.9f, 0.1f, 0.4f, 1}, true));
        files.Serve("glimoraword/sudoku.png", ArtFile(192, 192, {0.2f, 0.7f, 0.3f, 1}, {0.1f, 0.4f, 0.7f, 1}, true));
        files.Serve("glimoraword/bubbles.png", ArtFile(192, 192, {0.3f, 0.6f, 1.0f, 1}, {0.5f, 0.2f, 0.9f, 1}, true));
        files.Serve("glimoraword/tiles_big.jpg", ArtFile(512, 250, {1.0f, 0.7f, 0.3f, 1}, {0.8f, 0.2f, 0.5f, 1}, false));
        files.Serve("glimoraword/bubbles_big.jpg", ArtFile(512, 250, {0.4f, 0.8f, 1.0f, 1}, {0.3f, 0.3f, 0.8f, 1}, false));
    }
    // The world belongs to the base class and would outlive this class's members. Dropping it here
    // ends the scene while the sprites, the opener and the settings it was built with still exist.
    void TearDown() override { world.reset(); }

    // Replaces the catalogue served before, since the server keeps one answer per path. To have an
    // effect it must come before the menu asks for the file. The delay is slept on the server's
    // side, in real time.
    void ServeCatalogue(const std::vector<nlohmann::json>& items, int delayMilliseconds = 0) {
        files.Serve("glimoraword/showing.json", {200, nlohmann::json{{"items", items}}.dump(), false, false, delayMilliseconds});
    }
    // The menu as the game builds it, with the cross-promotion among its systems.
    void LoadMenu() {
        // Without built art the menu is still assembled and its hooks can be tested; the drawing
        // test skips itself instead.
        if (std::filesystem::exists(built / "sprites/manifest.json")) sprites.LoadManifest(built, log);
        resources.AddRoot(built / "text");
        resources.AddRoot(built);
        input = std::make_unique<Platform::InputSystem>(*world);
        // Stays at its defaults when there is no stage data to read.
        Kestrum::Word::Assembling::StagesData content;
        if (const auto text = resources.LoadText("stagedata")) Platform::FromJson(*text, content);
        // Both persisters hang below one parent, so a single entry in the systems list brings them
        // along.
        auto persisters = std::make_shared<SceneObject>("GamePersisters");
        persisters->AddComponent<Kestrum::Serialization::GamePersisters>();
        persisters->CreateChild("WAPersister").AddComponent<Kestrum::Word::Assembling::WAPersister>();
        persisters->CreateChild("SettingsPersister").AddComponent<Glimora::Word::GWSettingsPersister>();
        auto audioSettings = std::make_shared<SceneObject>("AudioSettings");
        audioSettings->AddComponent<Glimora::Word::GWAudioSettings>();
        const std::vector<Platform::ObjectTemplate> systems{
            persisters, Kestrum::Audio::BuildAudioSystem({}), audioSettings, Glimora::Word::BuildSpriteManager(sprites, content),
            Corvanta::CrossPromo::BuildCrossPromoSystem(settings, opener, sprites)};
        // The systems are captured by value because the registered function outlives this call and
        // its local list.
        world->RegisterScene("Menu", [this, systems](Platform::World& w) { Glimora::Word::BuildMenuScene(w, systems, sprites); });
        // The load is only requested here; the next call carries it out, so the scene's objects
        // can be found once LoadMenu returns.
        world->LoadScene("Menu");
        world->ProcessPendingLoad();
        Frames(1);
    }
    // Measures its limit on the real clock, since the download runs in real time whatever the
    // number of frames. The short sleep gives the server's threads room to answer between frames.
    bool FramesUntilDownloaded() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Promo().IsDownloaded() && std::chrono::steady_clock::now() < giveUp) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Promo().IsDownloaded();
    }
    CVCrossPromo& Promo() const { return *Kestrum::Core::KesEngine::Instance()->GetSystem<CVCrossPromo>(); }
    SceneObject& Find(const char* path) const {
        SceneObject* found = world->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Presses and releases with the same pointer at the same point and runs no frame of its own,
    // so the tests can check a button's effect straight after the tap.
    void Tap(const SceneObject& object) {
        const Vector2 at = object.Rect().WorldPosition();
        input->PointerDown(0, at);
        input->PointerUp(0, at);
    }
    // Looks at the group and not at single icons, so it can be true with an empty catalogue.
    bool IconsShown() const { return Promo().IconGroup->ActiveInHierarchy(); }
    // Saves to the test's data directory first, then copies to tests_artifacts below the working
    // directory, replacing a picture of the same name. A failed save ends this helper but not the
    // test that called it.
    void Shoot(Platform::SdlRenderer& renderer, const std::string& name) {
        renderer.DrawFrame(*world);
        const std::filesystem::path shot = dataDir.path / name;
        ASSERT_TRUE(renderer.SaveScreenshot(shot));
        const std::filesystem::path artifacts = std::filesystem::current_path() / "tests_artifacts";
        std::filesystem::create_directories(artifacts);
        std::filesystem::copy_file(shot, artifacts / name, std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(MenuHooksTest, TheIconsAppearOnTheMainMenuOnceInAndThePlayAndBackButtonsHideAndShowThem) {
    LoadMenu();
    ASSERT_TRUE(FramesUntilDownloaded());
    Frames(1);  // the menu's one-time check
    EXPECT_TRUE(IconsShown());

    Tap(Find("MenuCanvas/MainMenu/PlayButton"));
    EXPECT_FALSE(IconsShown()) << "the selection has no icons";
    // Lets the selection come in before its back button is tapped.
    Frames(40);
    Tap(Find("MenuCanvas/SelectMode/BackButton"));
    EXPECT_TRUE(IconsShown()) << "back on the main menu";
    EXPECT_FALSE(sink.Contains(LogLevel::Info, "still downloading"));
    // The streamed message is evaluated only on failure, so front() is not reached with an empty
    // list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MenuHooksTest, ATapBeforeTheCatalogueIsInOnlyLogsAndTheCheckShowsNothingOffTheMainMenu) {
    // An empty catalogue will do, as this test asks only whether the group is shown. The 40 frames
    // below must be over within these 500 ms, which the ASSERT_FALSE confirms.
    ServeCatalogue({}, 500);
    LoadMenu();
    Frames(40);  // the main menu has come in; the catalogue is still on its way
    ASSERT_FALSE(Promo().IsDownloaded());
    Tap(Find("MenuCanvas/MainMenu/PlayButton"));
    EXPECT_TRUE(sink.Contains(LogLevel::Info, "still downloading"));
    Frames(40);
    ASSERT_TRUE(FramesUntilDownloaded());
    Frames(2);
    EXPECT_FALSE(IconsShown()) << "the check ran while the selection was on screen";
    // The one-time check has already passed without showing the icons, so here it is the back
    // button's own hook that brings them up.
    Tap(Find("MenuCanvas/SelectMode/BackButton"));
    EXPECT_TRUE(IconsShown());
}

TEST_F(MenuHooksTest, TheIconsKeepClearOfTheTitleAndThePlayButtonAndEverythingIsDrawnWithTheArt) {
    if (!std::filesystem::exists(built / "sprites/manifest.json")) GTEST_SKIP() << "no built art under " << built;
    auto renderer = Platform::SdlRenderer::Create(Platform::RendererOptions{}, sprites, log);
    ASSERT_NE(renderer, nullptr);
    // Set before the menu is built, so that the boxes below are measured in the same screen the
    // renderer draws.
    world->SetScreenSize(renderer->OutputSize());
    LoadMenu();
    ASSERT_TRUE(FramesUntilDownloaded());
    Frames(60);
    ASSERT_TRUE(IconsShown());

    // PLAY pulses up to 1.6 / 1.5 of its size; the title bobs by 20 units.
    const Platform::Rect play = ScreenBox(Find("MenuCanvas/MainMenu/PlayButton"), 1.6f / 1.5f);
    const Platform::Rect title = ScreenBox(Find("MenuCanvas/MainMenu/Title"), 1.1f);
    const Platform::Rect daily = ScreenBox(Find("MenuCanvas/MainMenu/DailyButton"));
    const Vector2 screen = renderer->OutputSize();
    for (const auto* icon : Promo().Icons()) {
        // The 1.1 keeps a margin of 5% of the icon's size on either side.
        const Platform::Rect box = ScreenBox(icon->Owner(), 1.1f);
        EXPECT_FALSE(Overlap(box, play)) << icon->Item().Model.name;
        EXPECT_FALSE(Overlap(box, title)) << icon->Item().Model.name;
        EXPECT_FALSE(Overlap(box, daily)) << icon->Item().Model.name;
        EXPECT_GE(box.x, 0.0f);
        EXPECT_LE(box.x + box.width, screen.x);
        EXPECT_GE(box.y, 0.0f);
    }
    Shoot(*renderer, "crosspromo_menu.png");

    Promo().ShowNextPopup();
    Frames(30);
    Shoot(*renderer, "crosspromo_popup.png");
    // An icon uploaded a second time for the popup would make this 5.
    EXPECT_EQ(renderer->UploadedRuntimeTextureCount(), 4u)
        << "three icons and the popup's picture; its icon is the row's, decoded and uploaded once";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
