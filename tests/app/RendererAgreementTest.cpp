// The built-in renderer and the SDL one draw the shipped game alike: the same frames of the menu,
// the level selection and a puzzle, drawn by both from one run, differ only by a little on
// average (glyph shapes: FreeType's hinting against stb_truetype's plain outlines; the last
// pixel of edges). And the puzzle draws no picture twice over itself, which would cost a second
// blend of its pixels every frame.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "platform/config/Settings.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/host/NullHost.h"
#include "platform/host/sdl/SdlOffscreen.h"
#include "platform/host/SoftwareOffscreen.h"
#include "platform/os/AddressOpener.h"
#include "platform/render/DrawList.h"
#include "support/WorldFixture.h"

namespace {

// Plays one script on a null host whose renderer draws each frame twice, through SDL and through
// the built-in renderer, then loads the two screenshots of each screen and compares their pixels.
// BothRenderers does the pairing, OpenBoth is the function the host calls to make it, and Load and
// MeanAbsoluteDifference do the comparing. The second test needs no renderer: it builds the
// puzzle's draw list from the world and compares neighbouring commands. Assets come from
// GLIMORA_ASSETS_DIR when that is set, else from the directory compiled in.
std::filesystem::path BuiltAssets() {
    if (const char* dir = std::getenv("GLIMORA_ASSETS_DIR")) return dir;
    return GLIMORA_TEST_ASSETS_DIR;
}

// Every frame drawn by both; a screenshot is the SDL picture at the path and the built-in one
// beside it.
class BothRenderers final : public Platform::IRenderer {
public:
    // Takes ownership of both renderers, neither of which may be null, as they are used unchecked;
    // OpenBoth sees to that.
    BothRenderers(std::unique_ptr<Platform::IRenderer> sdl, std::unique_ptr<Platform::IRenderer> builtIn)
        : m_sdl(std::move(sdl)), m_builtIn(std::move(builtIn)) {}
    // Both get the same world within one call, so no game time passes between the two pictures.
    void DrawFrame(const Platform::World& world) override {
        m_sdl->DrawFrame(world);
        m_builtIn->DrawFrame(world);
    }
    bool SaveScreenshot(const std::filesystem::path& path) override {
        // The built-in picture is written only if the SDL one was saved, and the result is true
        // only when both files were.
        return m_sdl->SaveScreenshot(path) && m_builtIn->SaveScreenshot(BuiltInPicture(path));
    }
    Platform::Vector2 OutputSize() const override { return m_sdl->OutputSize(); }

    static std::filesystem::path BuiltInPicture(std::filesystem::path path) {
        // The path is taken by value, so the caller's stays as it was; menu.png becomes
        // menu.builtin.png in the same directory.
        return path.replace_extension(".builtin.png");
    }

private:
    std::unique_ptr<Platform::IRenderer> m_sdl;
    std::unique_ptr<Platform::IRenderer> m_builtIn;
};

std::unique_ptr<Platform::IRenderer> OpenBoth(const Platform::HostOptions& options, const Platform::SpriteStore& sprites,
                                              Platform::Log& log, std::string& description) {
    auto sdl = Platform::OpenSdlOffscreenRenderer(options, sprites, log, description);
    auto builtIn = Platform::OpenSoftwareOffscreenRenderer(options, sprites, log, description);
    // One missing renderer counts as none. The host then fails to start and the test stops there,
    // instead of comparing a picture with nothing.
    if (!sdl || !builtIn) return nullptr;
    return std::make_unique<BothRenderers>(std::move(sdl), std::move(builtIn));
}

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

Picture Load(const std::filesystem::path& path) {
    Picture picture;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, so the buffer is always
    // width times height times 4 bytes; channels receives the file's own count and is not used.
    unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
    // An unreadable file gives a picture of width 0, which the test's check for a width of 540
    // catches.
    if (data == nullptr) return {};
    // Copied into the vector so that the decoder's buffer can be freed at once; the cast makes the
    // product a size_t and not an int.
    picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
    stbi_image_free(data);
    return picture;
}

// Per colour channel, over every pixel: 0 for the same picture, 255 for black against white.
double MeanAbsoluteDifference(const Picture& a, const Picture& b) {
    double sum = 0.0;
    // Steps from pixel to pixel, four bytes each, and leaves out the fourth, alpha. Both pictures
    // must have the same size, because b is indexed by a's length; the test asserts that before it
    // calls.
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        for (std::size_t k = 0; k < 3; ++k) sum += std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k]));
    // Divides by the number of colour values, three to a pixel. Two pixels that differ by 30 in a
    // single channel give 30 / 6 = 5.
    return sum / (static_cast<double>(a.rgba.size()) / 4.0 * 3.0);
}

TEST(RendererAgreementTest, TheBuiltInRendererDrawsTheGameAsSdlDoes) {
    Platform::Log log;
    Platform::MemoryLogSink sink{log};
    Platform::Settings settings;
    settings.LoadDefaults(BuiltAssets() / "settings.json", log);
    TestSupport::TempDirectory data;
    Platform::RecordingAddressOpener opener;
    // The host is given OpenBoth itself and calls it on Start, once the options and sprites are
    // known.
    Platform::NullHost host(log, OpenBoth, &opener);
    Glimora::App::GameRuntime game(log, settings, BuiltAssets(), std::make_unique<Platform::Storage>(data.path));
    game.LoadSprites();
    const Platform::HostOptions options;
    ASSERT_TRUE(host.Start(options, game.Sprites()));
    ASSERT_EQ(game.Start(host, options), std::nullopt);

    const std::vector<std::string> screens = {"menu", "selection", "puzzle"};
    // The waits let each screen settle before its picture is taken. The names match the entries of
    // screens, from which the comparison below rebuilds the paths.
    const std::string script = "wait 1.5\nscreenshot " + (data.path / "menu.png").string() +
                               "\npress PlayButton\nwait 1\nscreenshot " + (data.path / "selection.png").string() +
                               "\npress SubLevel1\nwait 2\nspell hit\nwait 1\nscreenshot " +
                               (data.path / "puzzle.png").string() + "\nquit\n";
    auto parsed = Glimora::App::ScriptPlayer::Parse(script, "agreement.script");
    ASSERT_TRUE(std::holds_alternative<Glimora::App::ScriptPlayer>(parsed));
    game.SetScript(std::get<Glimora::App::ScriptPlayer>(std::move(parsed)));
    // The work is done by Step in the condition. The waits add up to 5.5 seconds, about 330
    // frames, so 2000 is reached only if the quit fails to end the run.
    for (int frame = 0; frame < 2000 && game.Step(1.0f / 60.0f); ++frame) {
    }
    game.Finish();
    EXPECT_TRUE(sink.Lines(Platform::LogLevel::Error).empty());

    for (const std::string& screen : screens) {
        const Picture sdl = Load(data.path / (screen + ".png"));
        const Picture builtIn = Load(BothRenderers::BuiltInPicture(data.path / (screen + ".png")));
        // Stops the test on a missing or wrongly sized picture before the two are compared value
        // by value.
        ASSERT_EQ(sdl.width, 540) << screen;
        ASSERT_EQ(builtIn.width, sdl.width) << screen;
        ASSERT_EQ(builtIn.height, sdl.height) << screen;
        const double difference = MeanAbsoluteDifference(sdl, builtIn);
        ::testing::Test::RecordProperty(screen + "_difference", std::to_string(difference));
        // Text and art drawn differently show as tens of levels across whole words and panels;
        // glyph hinting alone stays far under this.
        EXPECT_LT(difference, 3.0) << screen;
        // For a person to look at both side by side.
        if (const char* keep = std::getenv("GLIMORA_KEEP_AGREEMENT_PICTURES")) {
            // Without overwrite_existing, copy_file reports an error when pictures of an earlier
            // run are still in the directory.
            std::filesystem::copy_file(data.path / (screen + ".png"), std::filesystem::path(keep) / (screen + ".sdl.png"),
                                       std::filesystem::copy_options::overwrite_existing);
            std::filesystem::copy_file(BothRenderers::BuiltInPicture(data.path / (screen + ".png")),
                                       std::filesystem::path(keep) / (screen + ".builtin.png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

TEST(RendererAgreementTest, ThePuzzleDrawsNoPictureTwiceOverItself) {
    Platform::Log log;
    Platform::Settings settings;
    settings.LoadDefaults(BuiltAssets() / "settings.json", log);
    TestSupport::TempDirectory data;
    Platform::RecordingAddressOpener opener;
    // No renderer is opened, as the draw list is built from the world alone.
    Platform::NullHost host(log, nullptr, &opener);
    Glimora::App::GameRuntime game(log, settings, BuiltAssets(), std::make_unique<Platform::Storage>(data.path));
    game.LoadSprites();
    const Platform::HostOptions options;
    ASSERT_TRUE(host.Start(options, game.Sprites()));
    ASSERT_EQ(game.Start(host, options), std::nullopt);
    auto* progress = Kestrum::Core::KesEngine::Instance()
                         ->GetSystem<Kestrum::Serialization::GamePersisters>()
                         ->GetPersister<Kestrum::Word::Assembling::WAPersister>();
    ASSERT_NE(progress, nullptr);
    // The first puzzle is chosen before the scene is loaded, since the level selection that would
    // otherwise choose it is passed over.
    progress->SetStageIdx(0);
    progress->SetLevelIdx(0);
    progress->SetSubLevelIdx(0);
    game.World().LoadScene("Game");
    game.World().ProcessPendingLoad();
    // One second of frames, so that the list is taken from a puzzle that has been running and not
    // from its first moment.
    for (int frame = 0; frame < 60; ++frame) game.Step(1.0f / 60.0f);

    Platform::DrawList list;
    Platform::BuildDrawList(game.World(), list);
    // A nearly empty list would pass the loop below without proving anything.
    ASSERT_GT(list.commands.size(), 20u);
    // Two quads are the same only if picture, source, place, tint and all six numbers of the
    // transform are equal. The comparison is exact, so a copy shifted by the smallest amount, such
    // as a shadow, is not counted.
    const auto same = [](const Platform::DrawQuad& a, const Platform::DrawQuad& b) {
        const Platform::Affine2D &s = a.transform, &t = b.transform;
        return a.textureId == b.textureId && a.picture == b.picture && a.greyscale == b.greyscale &&
               a.source == b.source && a.rect == b.rect && a.tint == b.tint && s.a == t.a && s.b == t.b &&
               s.c == t.c && s.d == t.d && s.tx == t.tx && s.ty == t.ty;
    };
    // Starts at 1 because each command is compared with the one before it; equal quads with
    // another command between them are not reported.
    for (std::size_t i = 1; i < list.commands.size(); ++i) {
        // A command need not be a quad; get_if gives null for the other kinds, and a pair
        // containing one is skipped.
        const auto* previous = std::get_if<Platform::DrawQuad>(&list.commands[i - 1]);
        const auto* quad = std::get_if<Platform::DrawQuad>(&list.commands[i]);
        if (previous && quad) {
            EXPECT_FALSE(same(*previous, *quad)) << "command " << i << ", texture " << quad->textureId;
        }
    }
    game.Finish();
}

}  // namespace
