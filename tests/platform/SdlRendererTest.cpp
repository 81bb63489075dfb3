// Offscreen drawing: sprites with tint, rotation and scale, group alpha, text and meshes.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <tuple>
#include <vector>

#include "platform/files/Files.h"
#include "platform/host/sdl/SdlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

namespace {

using namespace Platform;

// Draws small scenes into an offscreen renderer, saves each frame as a picture and compares single
// pixels with values worked out by hand. Set-up registers a white sprite, creates the renderer
// over the sprite store and fits a canvas to its output; the tests then add children to that
// canvas. A picture shows the last drawn frame, so a draw has to come before each shot. Counts of
// cached texts and tinted copies show what the renderer keeps between frames, which the pixels
// can't tell.
class SdlRendererTest : public TestSupport::WorldFixture {
protected:
    // Declared before the renderer, which is created over this store, so that the store is
    // destroyed after it.
    SpriteStore sprites;
    std::unique_ptr<SdlRenderer> renderer;
    SceneObject* canvas = nullptr;

    void SetUp() override {
        // A 4x4 sprite: opaque white.
        ImageData white{4, 4, std::vector<std::uint8_t>(64, 255)};
        sprites.AddSprite("none", "white", sprites.AddImage(white));
        RendererOptions options;
        options.width = 108;
        options.height = 192;
        options.clearColor = Color::Black();
        renderer = SdlRenderer::Create(options, sprites, log);
        // A fatal failure in SetUp keeps the test body from running, so tests may use the renderer
        // without a null check.
        ASSERT_NE(renderer, nullptr);
        canvas = &world->CreateObject("Canvas");
        // Needs the renderer's real output size, so it comes after Create. 108 pixels for 1080
        // units give the scale of 0.1.
        canvas->AddComponent<Canvas>().ApplyScreenSize(renderer->OutputSize());  // 0.1 pixels per unit
    }
    // Position and size are in the parent's units, and the canvas is the parent when none is
    // given. The returned Image leads back to its object through Owner(), for tests that rotate or
    // hide it.
    Image& Box(const std::string& name, Vector2 pos, Vector2 size, Color color, SceneObject* parent = nullptr) {
        SceneObject& o = (parent ? *parent : *canvas).CreateChild(name);
        o.Rect().anchoredPosition = pos;
        o.Rect().sizeDelta = size;
        Image& image = o.AddComponent<Image>();
        image.sprite = sprites.Find("none", "white");
        image.color = color;
        return image;
    }
    struct Pixels {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
        // x, y in screen pixels with y up, as the engine counts them.
        std::array<int, 4> At(int x, int y) const {
            // The picture is stored from the top row down, so y is flipped: in a 192 pixel tall
            // picture y = 156 is row 35, and At(24, 156) starts at byte (35 * 108 + 24) * 4 =
            // 15216. Nothing checks the range, so x and y must lie inside the picture.
            const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
            return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
        }
    };
    Pixels Shot(const std::filesystem::path& path) {
        EXPECT_TRUE(renderer->SaveScreenshot(path));
        Pixels p;
        int channels = 0;
        // The last argument asks for four channels whatever the file holds, which the factor 4 in
        // At relies on. If loading fails, rgba stays empty and At must not be called.
        unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
        EXPECT_NE(data, nullptr);
        if (data) p.rgba.assign(data, data + p.width * p.height * 4);
        stbi_image_free(data);
        return p;
    }
};

TEST_F(SdlRendererTest, DrawsTintedRotatedScaledSpritesGroupAlphaTextAndMeshes) {
    // Canvas units: the screen is 1080 x 1920 units, origin at its centre; 0.1 pixel per unit.
    Box("red", {-300, 600}, {200, 200}, Color(1, 0, 0, 1));
    Image& rotated = Box("green", {300, 600}, {200, 100}, Color(0, 1, 0, 1));
    rotated.Owner().Rect().localRotation = 90;  // now 100 wide, 200 tall
    rotated.Owner().Rect().localScale = {1.5f, 1.5f, 1};
    SceneObject& faded = canvas->CreateChild("faded");
    faded.AddComponent<ElementGroup>().alpha = 0.5f;
    Box("blue", {0, 0}, {400, 400}, Color(0, 0, 1, 1), &faded);
    SceneObject& label = canvas->CreateChild("label");
    label.Rect().anchoredPosition = {0, -500};
    label.Rect().sizeDelta = {1000, 300};
    auto& text = label.AddComponent<Text>();
    text.text = "WORD";
    text.fontSize = 200;
    text.bold = true;
    text.color = Color::White();
    SceneObject& line = canvas->CreateChild("line");
    line.Rect().anchoredPosition = {0, -800};
    auto& mesh = line.AddComponent<MeshGraphic>();
    // 800 x 60 units become 80 x 6 pixels centred on (54, 16), since (960 - 800) * 0.1 = 16.
    mesh.AddQuad({-400, -30}, {400, -30}, {400, 30}, {-400, 30}, Color(1, 1, 0, 1));

    renderer->DrawFrame(*world);
    const Pixels p = Shot(dataDir.path / "frame.png");
    ASSERT_EQ(p.width, 108);
    ASSERT_EQ(p.height, 192);
    // Screen pixel = 0.1 * (canvas unit + half the canvas).
    EXPECT_EQ(p.At(24, 156), (std::array<int, 4>{255, 0, 0, 255})) << "red box at (-300, 600)";
    EXPECT_EQ(p.At(84, 156)[1], 255) << "green centre";
    // The box is 150 x 300 units after turning and scaling, reaching 7.5 pixels sideways and 15 up
    // and down. An offset of 13 is therefore inside vertically and outside horizontally; without
    // the rotation both answers would swap.
    EXPECT_EQ(p.At(84, 156 + 13)[1], 255) << "rotated and scaled: 30 pixels tall now";
    EXPECT_EQ(p.At(84 + 13, 156)[1], 0) << "and only 15 pixels wide";
    const auto blue = p.At(54, 96);
    EXPECT_NEAR(blue[2], 128, 2) << "half alpha over black";
    EXPECT_EQ(blue[0], 0);
    EXPECT_EQ(p.At(54, 16), (std::array<int, 4>{255, 255, 0, 255})) << "mesh";
    // The shape of the letters depends on the font, so bright pixels are counted instead of
    // compared one by one. The area holds 68 * 30 = 2040 pixels around the label's centre at y =
    // 46 and touches neither the mesh below nor the blue box above.
    int lit = 0;
    for (int x = 20; x < 88; ++x)
        for (int y = 30; y < 60; ++y) lit += p.At(x, y)[0] > 200;
    EXPECT_GT(lit, 100) << "the text draws";
    EXPECT_EQ(p.At(2, 2), (std::array<int, 4>{0, 0, 0, 255})) << "background";

    // The same scene drawn again gives the same bytes.
    renderer->DrawFrame(*world);
    ASSERT_TRUE(renderer->SaveScreenshot(dataDir.path / "again.png"));
    EXPECT_EQ(Files::ReadBytes(dataDir.path / "frame.png"), Files::ReadBytes(dataDir.path / "again.png"));
    // Two frames have been drawn by now, so a count of one shows that the second added no new
    // entry.
    EXPECT_EQ(renderer->CachedTextCount(), 1u) << "text is rendered once and reused";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SdlRendererTest, ASlicedImageKeepsItsBordersWhenStretched) {
    // 10 x 10 pixels: a red rim 2 pixels wide around a blue centre.
    ImageData framed{10, 10, std::vector<std::uint8_t>(400)};
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool rim = x < 2 || y < 2 || x >= 8 || y >= 8;
            const std::size_t i = static_cast<std::size_t>((y * 10 + x) * 4);
            framed.rgba[i] = rim ? 255 : 0;
            framed.rgba[i + 2] = rim ? 0 : 255;
            framed.rgba[i + 3] = 255;
        }
    // The four border widths match the 2 pixel rim painted above, leaving 6 x 6 source pixels to
    // stretch.
    const auto sprite = sprites.AddSprite("none", "frame", sprites.AddImage(framed), {2, 2, 2, 2});
    // Replaces the 0.1 scale from SetUp; with the position below, the canvas origin moves to the
    // lower-left corner of the screen.
    canvas->Rect().localScale = {1, 1, 1};  // one pixel per unit for easy counting
    canvas->Rect().anchoredPosition = {0, 0};
    SceneObject& panel = canvas->CreateChild("panel");
    panel.Rect().pivot = {0, 0};
    panel.Rect().anchoredPosition = {10, 10};
    panel.Rect().sizeDelta = {60, 40};
    auto& image = panel.AddComponent<Image>();
    image.sprite = sprite;
    image.type = Image::Type::Sliced;
    renderer->DrawFrame(*world);
    const Pixels p = Shot(dataDir.path / "sliced.png");
    EXPECT_EQ(p.At(10, 10)[0], 255) << "corner";
    EXPECT_EQ(p.At(11, 30)[0], 255) << "left rim stays 2 pixels";
    // The panel covers x from 10 to 69. Plain stretching from 10 to 60 pixels would widen the rim
    // to 12, and this pixel would be red.
    EXPECT_EQ(p.At(12, 30)[2], 255) << "centre right after it";
    EXPECT_EQ(p.At(68, 30)[0], 255) << "right rim";
    EXPECT_EQ(p.At(40, 30)[2], 255) << "stretched centre";
}

// Opaque pictures at full alpha are copied rather than blended, plain squares are filled and tinted
// sprites drawn from tinted copies; each must give what blending the tinted pixels gives.
TEST_F(SdlRendererTest, CopiedFilledAndPreTintedDrawsBlendAsTheyShould) {
    ImageData holed{4, 4, std::vector<std::uint8_t>(64, 255)};
    holed.rgba[3] = 0;  // the top-left pixel alone is see-through
    const auto holedSprite = sprites.AddSprite("none", "holed", sprites.AddImage(holed));
    canvas->Rect().localScale = {1, 1, 1};  // one pixel per unit, the origin at the lower-left corner
    canvas->Rect().anchoredPosition = {0, 0};
    // The pivot at the lower-left corner makes pos the first pixel covered, so expected pixels can
    // be read straight from the calls below. A null sprite gives a plain square.
    const auto place = [&](const char* name, Vector2 pos, Vector2 size, Color color, SpriteHandle sprite) -> Image& {
        SceneObject& o = canvas->CreateChild(name);
        o.Rect().pivot = {0, 0};
        o.Rect().anchoredPosition = pos;
        o.Rect().sizeDelta = size;
        Image& image = o.AddComponent<Image>();
        image.sprite = std::move(sprite);
        image.color = color;
        return image;
    };
    // Created first so that the later siblings are drawn over it and have a known colour to blend
    // with.
    place("green ground", {0, 0}, {108, 40}, Color(0, 1, 0, 1), nullptr);
    place("holed", {10, 10}, {4, 4}, Color::White(), holedSprite);
    place("holed, stretched", {20, 10}, {8, 8}, Color::White(), holedSprite);
    place("opaque at half alpha", {40, 10}, {4, 4}, Color(1, 1, 1, 0.5f), sprites.Find("none", "white"));
    place("half red square", {60, 10}, {10, 10}, Color(1, 0, 0, 0.5f), nullptr);
    Image& tinted = place("tinted blue", {80, 10}, {4, 4}, Color(0, 0, 1, 0.5f), sprites.Find("none", "white"));

    renderer->DrawFrame(*world);
    Pixels p = Shot(dataDir.path / "paths.png");
    EXPECT_EQ(p.At(11, 11), (std::array<int, 4>{255, 255, 255, 255})) << "an opaque pixel of the holed sprite";
    EXPECT_EQ(p.At(10, 13), (std::array<int, 4>{0, 255, 0, 255})) << "its see-through pixel shows the ground";
    // At twice the size the see-through pixel covers x 20 to 21 and y 16 to 17; this is its outer
    // corner, where the least white can mix in.
    EXPECT_LT(p.At(20, 17)[0], 128) << "stretched, it still shows mostly the ground";
    EXPECT_EQ(p.At(25, 12), (std::array<int, 4>{255, 255, 255, 255}));
    for (const auto& [x, expected, what] :
         std::vector<std::tuple<int, std::array<int, 4>, const char*>>{{41, {128, 255, 128, 255}, "opaque, half alpha"},
                                                                       {65, {128, 127, 0, 255}, "half red square"},
                                                                       {81, {0, 127, 128, 255}, "half blue tint"}})
        // SDL's fast blend rounds each share down: up to 2 levels under the exact blend.
        for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(p.At(x, 11)[k], expected[k], 2) << what << ", channel " << k;
    EXPECT_EQ(p.At(70, 11), (std::array<int, 4>{0, 255, 0, 255})) << "the square ends at its pixels";
    // The two are white at half alpha and blue at half alpha. Untinted sprites and plain squares
    // add none.
    EXPECT_EQ(renderer->TintedTextureCount(), 2u) << "one tinted copy per sprite and tint";

    // A tint that changes every frame (a fade) keeps only the last few copies; a tinted copy no
    // longer drawn goes.
    for (int frame = 1; frame <= 20; ++frame) {
        // Alpha runs from 0.48 down to 0.1, so the image is drawn in every frame with a new tint
        // each time. Keeping every copy would leave more than twenty.
        tinted.color.a = 0.5f - frame * 0.02f;
        renderer->DrawFrame(*world);
    }
    EXPECT_LE(renderer->TintedTextureCount(), 4u);
    tinted.Owner().SetActive(false);
    // A copy is not dropped at once when its image is hidden; a few more frames have to pass
    // without it being drawn.
    for (int frame = 0; frame < 5; ++frame) renderer->DrawFrame(*world);
    EXPECT_EQ(renderer->TintedTextureCount(), 1u) << "only the half-alpha white copy is still drawn";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SdlRendererTest, InactiveAndTransparentSubtreesDrawNothing) {
    Image& hidden = Box("hidden", {0, 0}, {1080, 1920}, Color(1, 1, 1, 1));
    hidden.Owner().SetActive(false);
    SceneObject& clear = canvas->CreateChild("clear");
    clear.AddComponent<ElementGroup>().alpha = 0.0f;
    // Opaque white itself and as large as the screen, so only the group's zero alpha keeps the
    // centre pixel black.
    Box("under clear", {0, 0}, {1080, 1920}, Color(1, 1, 1, 1), &clear);
    renderer->DrawFrame(*world);
    const Pixels p = Shot(dataDir.path / "empty.png");
    EXPECT_EQ(p.At(54, 96), (std::array<int, 4>{0, 0, 0, 255}));
}

}  // namespace
