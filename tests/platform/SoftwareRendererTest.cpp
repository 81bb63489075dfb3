// The built-in renderer: tinted, blended, greyed, rotated and runtime pictures at the pixels the
// SDL backend puts them, nine-slice corners, text inside its box, mesh triangles, screenshots and
// what it refuses.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <array>
#include <limits>

#include "platform/files/Files.h"
#include "platform/host/NullHost.h"
#include "platform/host/SoftwareOffscreen.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

namespace {

using namespace Platform;
using Rgba = std::array<int, 4>;

// Draws small scenes through the built-in renderer into a 120 x 80 frame and checks single pixels,
// so an edge that is off by one shows. The fixture builds a canvas on which one unit is one pixel;
// the helpers hang pictures on it, DrawFrame renders the world, and At reads the result back with
// y counted upwards. Objects are drawn in the order they are created, so later ones blend over
// earlier ones. The last tests cover what surrounds the pixels: screenshots, refused options and
// the host that opens the renderer offscreen.
ImageData Filled(int width, int height, Rgba color) {
    ImageData image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4)
        for (std::size_t k = 0; k < 4; ++k) image.rgba[i + k] = static_cast<std::uint8_t>(color[k]);
    return image;
}

class SoftwareRendererTest : public TestSupport::WorldFixture {
protected:
    // Declared before the renderer so that it is destroyed after it: tests add sprites once the
    // renderer exists and it still draws them.
    SpriteStore sprites;
    std::unique_ptr<SoftwareRenderer> renderer;
    SceneObject* canvas = nullptr;

    void SetUp() override {
        // The 4 x 4 pictures are white and pure red, so a tint or a grey shows up as a plain
        // product of the colours.
        sprites.AddSprite("none", "white", sprites.AddImage(Filled(4, 4, {255, 255, 255, 255})));
        sprites.AddSprite("none", "red", sprites.AddImage(Filled(4, 4, {255, 0, 0, 255})));
        SoftwareRendererOptions options;
        options.width = 120;
        options.height = 80;
        // kBackground repeats this colour; change both together.
        options.clearColor = Color::Black();
        renderer = SoftwareRenderer::Create(options, sprites, log);
        // A fatal failure here makes the test body be skipped, so no test runs on a null renderer.
        ASSERT_NE(renderer, nullptr);
        canvas = &world->CreateObject("Canvas");
        canvas->AddComponent<Canvas>().ApplyScreenSize(renderer->OutputSize());
        // One pixel per unit, the origin at the screen's lower-left corner, for easy counting.
        canvas->Rect().localScale = {1, 1, 1};
        canvas->Rect().anchoredPosition = {0, 0};
    }
    // An object whose lower-left corner is at the screen pixel pos.
    SceneObject& Placed(const std::string& name, Vector2 pos, Vector2 size) {
        SceneObject& o = canvas->CreateChild(name);
        // With the pivot in the corner, anchoredPosition names the lower-left pixel instead of the
        // centre, and sizeDelta grows up and to the right.
        o.Rect().pivot = {0, 0};
        o.Rect().anchoredPosition = pos;
        o.Rect().sizeDelta = size;
        return o;
    }
    // Without a sprite name the image stays a plain coloured square. The reference returned lets a
    // test change the pivot, rotation or scale before the frame is drawn.
    Image& Box(const std::string& name, Vector2 pos, Vector2 size, Color color, const char* sprite = nullptr) {
        Image& image = Placed(name, pos, size).AddComponent<Image>();
        if (sprite) image.sprite = sprites.Find("none", sprite);
        image.color = color;
        return image;
    }
    // x, y in screen pixels with y up, as the engine counts them.
    Rgba At(int x, int y) const {
        const auto& pixels = renderer->Pixels();
        // The buffer starts with the top row, so y is flipped: At(0, 0) reads row 79, byte 79 *
        // 120 * 4 = 37920. The 79 and 120 follow the frame size in SetUp, and x and y are not
        // range-checked.
        const std::size_t i = (static_cast<std::size_t>(79 - y) * 120 + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    static constexpr Rgba kBackground{0, 0, 0, 255};
};

// One step of slack per channel takes up rounding: half of 255 is 127.5 and may land on 127 or
// 128.
void ExpectNear(const Rgba& actual, const Rgba& expected, const char* what) {
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(actual[k], expected[k], 1) << what << ", channel " << k;
}

TEST_F(SoftwareRendererTest, QuadsAreTintedBlendedGreyedRotatedAndSnappedToTheirPixels) {
    Box("plain", {10, 10}, {20, 10}, Color(1, 0.5f, 0.25f, 1));
    Box("half blue over it", {20, 10}, {20, 10}, Color(0, 0, 1, 0.5f));
    Box("tinted sprite", {50, 10}, {10, 10}, Color(0, 1, 0, 1), "white");
    Box("grey sprite", {70, 10}, {10, 10}, Color::White(), "red").greyscale = true;
    Image& turned = Box("turned", {100, 50}, {20, 6}, Color(1, 1, 0, 1));
    // Moving the pivot to the middle makes (100, 50) the centre of the turn. The 20 x 6 box then
    // covers x 97 to 102 and y 40 to 59.
    turned.Owner().Rect().pivot = {0.5f, 0.5f};
    turned.Owner().Rect().localRotation = 90;  // 6 wide, 20 tall about (100, 50)
    SceneObject& picture = Placed("picture", {10, 40}, {20, 10});
    auto& raw = picture.AddComponent<RawImage>();
    // Two pixels, stretched to 20 x 10: bytes 0 to 3 are the left one and fill x 10 to 19, bytes 4
    // to 7 the right one and fill x 20 to 29.
    ImageData halves = Filled(2, 1, {255, 0, 0, 255});
    halves.rgba[4] = 0;
    halves.rgba[6] = 255;  // left red, right blue
    raw.texture = MakeTexture(halves);
    renderer->DrawFrame(*world);

    ExpectNear(At(10, 10), {255, 128, 64, 255}, "the plain square's lower-left pixel");
    // The square itself runs on to x 29, but the blue one starts at x 20, so column 19 is the last
    // with its pure colour.
    ExpectNear(At(19, 19), {255, 128, 64, 255}, "its upper-right pixel outside the blue");
    // The square covers x 10 to 29 and y 10 to 19. This pixel and the next one checked lie
    // directly outside, which pins both edges.
    ExpectNear(At(9, 10), kBackground, "left of it");
    ExpectNear(At(15, 20), kBackground, "above it");
    // Half of 255 is 128: 128/255 of blue over 127/255 of what was there.
    ExpectNear(At(25, 15), {127, 63, 159, 255}, "blue blended over orange");
    ExpectNear(At(35, 15), {0, 0, 128, 255}, "blue blended over the background");
    ExpectNear(At(40, 15), kBackground, "the blue's right edge");
    ExpectNear(At(55, 15), {0, 255, 0, 255}, "a white sprite tinted green");
    // Red carries about 0.3 of the luminance, and 0.299 * 255 is 76; a plain average of the
    // channels would give 85.
    ExpectNear(At(75, 15), {76, 76, 76, 255}, "a red sprite greyed by its luminance");
    ExpectNear(At(100, 58), {255, 255, 0, 255}, "turned upright: 20 tall");
    ExpectNear(At(100, 38), kBackground, "and no taller");
    ExpectNear(At(104, 50), kBackground, "and 6 wide");
    ExpectNear(At(14, 45), {255, 0, 0, 255}, "a runtime picture's left half");
    ExpectNear(At(25, 45), {0, 0, 255, 255}, "and its right half");
    EXPECT_TRUE(Errors().empty());
}

// Opaque pictures at full alpha are copied rather than blended, 1:1 copies read their rows
// straight along and plain squares are filled: each must put the pixels the blend puts.
TEST_F(SoftwareRendererTest, CopiedAndFilledDrawsPutThePixelsOfTheBlend) {
    ImageData holed = Filled(4, 4, {255, 255, 255, 255});
    holed.rgba[3] = 0;  // the top-left pixel alone is see-through
    sprites.AddSprite("none", "holed", sprites.AddImage(holed));
    ImageData columns = Filled(4, 1, {0, 0, 0, 255});
    // The reds are 60, 120, 180 and 240, so each column can be told from its neighbours after
    // clipping.
    for (int x = 0; x < 4; ++x) columns.rgba[static_cast<std::size_t>(x) * 4] = static_cast<std::uint8_t>(60 * (x + 1));
    sprites.AddSprite("none", "columns", sprites.AddImage(columns));
    // Drawn first, under everything else here: a see-through or half-transparent pixel must show
    // green, which a copy that ignored alpha would overwrite.
    Box("green ground", {0, 0}, {120, 40}, Color(0, 1, 0, 1));
    Box("holed", {10, 10}, {4, 4}, Color::White(), "holed");
    Box("holed, greyed", {20, 10}, {4, 4}, Color::White(), "holed").greyscale = true;
    Box("opaque at half alpha", {40, 10}, {4, 4}, Color(1, 1, 1, 0.5f), "white");
    Box("half red square", {60, 10}, {10, 10}, Color(1, 0, 0, 0.5f));
    // Columns 0 and 1 fall off the screen. Pixel 0 must show column 2 (180), so clipping has to
    // move the start of the source row as well as that of the target.
    Box("columns, half off the left edge", {-2, 30}, {4, 1}, Color::White(), "columns");
    Box("columns, off the right edge", {118, 30}, {4, 1}, Color::White(), "columns");
    renderer->DrawFrame(*world);

    ExpectNear(At(11, 11), {255, 255, 255, 255}, "an opaque pixel of the holed sprite");
    // Row 0 of a picture is its top, so the hole lands at y = 10 + 3, not at y 10.
    ExpectNear(At(10, 13), {0, 255, 0, 255}, "its see-through pixel shows the ground");
    ExpectNear(At(20, 13), {0, 255, 0, 255}, "greyed, too");
    // Red and blue rise from 0 to 128, while green is 255 in both layers and stays.
    ExpectNear(At(41, 11), {128, 255, 128, 255}, "an opaque sprite at half alpha blends");
    ExpectNear(At(65, 11), {128, 127, 0, 255}, "half red square");
    ExpectNear(At(70, 11), {0, 255, 0, 255}, "the square ends at its pixels");
    ExpectNear(At(0, 30), {180, 0, 0, 255}, "the third column at the left edge");
    ExpectNear(At(1, 30), {240, 0, 0, 255}, "and the fourth");
    ExpectNear(At(118, 30), {60, 0, 0, 255}, "the first column at the right edge");
    ExpectNear(At(119, 30), {120, 0, 0, 255}, "and the second");
    EXPECT_TRUE(Errors().empty());

    // Clearing sets every pixel, to a see-through colour too, where a fill of it draws nothing.
    FrameBuffer frame(3, 2);
    frame.Fill({0, 0, 3, 2}, {10, 20, 30, 255});
    frame.Fill({0, 0, 3, 2}, {200, 200, 200, 0});
    EXPECT_EQ(frame.Pixels()[0], 10);
    frame.Clear({0, 0, 0, 0});
    // 3 x 2 pixels of 4 bytes make 24, and the alpha bytes must be zero as well.
    EXPECT_EQ(frame.Pixels(), std::vector<std::uint8_t>(24, 0));
}

TEST_F(SoftwareRendererTest, ASlicedImageKeepsItsCornersAndShrinksItsBordersToFit) {
    // 10 x 10 pixels: a red rim 2 pixels wide around a blue centre.
    ImageData framed = Filled(10, 10, {0, 0, 255, 255});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if (x < 2 || y < 2 || x >= 8 || y >= 8) {
                const std::size_t i = static_cast<std::size_t>((y * 10 + x) * 4);
                // Green is already 0, so swapping red and blue is enough to turn the pixel red.
                framed.rgba[i] = 255;
                framed.rgba[i + 2] = 0;
            }
    const auto sprite = sprites.AddSprite("none", "frame", sprites.AddImage(framed), {2, 2, 2, 2});
    for (auto [name, pos, size] : {std::tuple{"panel", Vector2{10, 10}, Vector2{60, 40}},
                                   std::tuple{"tiny", Vector2{100, 10}, Vector2{3, 3}}}) {
        auto& image = Placed(name, pos, size).AddComponent<Image>();
        // The sprite brings its four borders of 2 pixels; the Sliced type set next puts them to
        // use.
        image.sprite = sprite;
        image.type = Image::Type::Sliced;
    }
    renderer->DrawFrame(*world);
    ExpectNear(At(10, 10), {255, 0, 0, 255}, "corner");
    ExpectNear(At(11, 30), {255, 0, 0, 255}, "the left rim stays 2 pixels wide");
    // Plain stretching would widen the rim to 2 / 10 * 60 = 12 pixels and leave this one red.
    ExpectNear(At(12, 30), {0, 0, 255, 255}, "the centre right after it");
    ExpectNear(At(68, 30), {255, 0, 0, 255}, "right rim");
    ExpectNear(At(67, 30), {0, 0, 255, 255}, "the centre right before it");
    ExpectNear(At(40, 48), {255, 0, 0, 255}, "top rim");
    ExpectNear(At(40, 30), {0, 0, 255, 255}, "stretched centre");
    // Borders of 2 + 2 in 3 pixels: all rim, and nothing outside the rectangle.
    ExpectNear(At(101, 11), {255, 0, 0, 255}, "a panel smaller than its borders");
    ExpectNear(At(103, 11), kBackground, "right of it");
    ExpectNear(At(101, 13), kBackground, "above it");
}

TEST_F(SoftwareRendererTest, TextInksInsideItsBoxWhereItsAlignmentPutsIt) {
    struct Case {
        Text::Alignment alignment;
        int column;  // -1 left, 0 centre, 1 right of the box
        int row;     // -1 lower, 0 middle, 1 upper
    };
    // The box leaves 10 pixels free at the sides and 20 above and below, so ink that strays has
    // somewhere to be seen.
    const Rect box{10, 20, 100, 40};
    for (const Case c : {Case{Text::Alignment::UpperLeft, -1, 1}, Case{Text::Alignment::MiddleCenter, 0, 0},
                         Case{Text::Alignment::LowerRight, 1, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        auto& text = Placed("label", {box.x, box.y}, {box.width, box.height}).AddComponent<Text>();
        text.text = "Hig";
        text.fontSize = 16;
        text.color = Color::White();
        text.alignment = c.alignment;
        renderer->DrawFrame(*world);
        int inside = 0, outside = 0;
        double sumX = 0, sumY = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x) {
                // White text on black needs only one channel. Values under 40 are the faint edge
                // of a glyph and count as no ink.
                if (At(x, y)[0] < 40) continue;
                const bool in = x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
                (in ? inside : outside) += 1;
                sumX += x;
                sumY += y;
            }
        EXPECT_GT(inside, 60);
        EXPECT_EQ(outside, 0);
        // The centre of the ink relative to the centre of the box, (60, 40). With no ink at all
        // this is 0 / 0, a NaN that fails both comparisons below.
        const double centreX = sumX / inside - (box.x + box.width / 2), centreY = sumY / inside - (box.y + box.height / 2);
        // Multiplying by the expected side folds left and right into one test: ink centred 35 left
        // of the middle gives -35 * -1 = 35, which passes.
        EXPECT_TRUE(c.column == 0 ? std::abs(centreX) < 5 : centreX * c.column > 25) << centreX;
        EXPECT_TRUE(c.row == 0 ? std::abs(centreY) < 5 : centreY * c.row > 8) << centreY;
        // Hidden so that the next case counts only its own ink.
        text.Owner().SetActive(false);
    }
    EXPECT_GT(renderer->CachedGlyphCount(), 0u);
}

TEST_F(SoftwareRendererTest, FadedAndMalformedTextDrawsAndUnusedGlyphSizesGo) {
    auto& text = Placed("label", {0, 0}, {120, 80}).AddComponent<Text>();
    // The literal is split because a hex escape takes every hex digit that follows, and A is one.
    text.text = "\xff\xfe" "A\xe2\x82";  // broken UTF-8 around a letter
    text.fontSize = 30;
    text.bold = true;
    text.color = Color(1, 1, 1, 0.5f);
    renderer->DrawFrame(*world);
    int brightest = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) brightest = std::max(brightest, At(x, y)[0]);
    // Full ink at alpha 0.5 over black is 127.5; ignoring the alpha would give 255.
    EXPECT_NEAR(brightest, 128, 2) << "the run's alpha fades even full ink";
    const std::size_t glyphs = renderer->CachedGlyphCount();
    // All the broken bytes share one replacement glyph, so they add a single entry.
    EXPECT_EQ(glyphs, 2u) << "the replacement character and A";
    renderer->DrawFrame(*world);
    EXPECT_EQ(renderer->CachedGlyphCount(), glyphs);
    text.Owner().SetActive(false);
    // The text is hidden, so its glyphs go unused in these frames and must have left the cache by
    // the last one.
    for (int i = 0; i < 125; ++i) renderer->DrawFrame(*world);
    EXPECT_EQ(renderer->CachedGlyphCount(), 0u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SoftwareRendererTest, MeshTrianglesBlendTheirCornersAndShareEdgesOnce) {
    // A half-transparent white quad of two triangles: the diagonal must not be blended twice.
    SceneObject& strip = Placed("strip", {0, 0}, {0, 0});
    strip.AddComponent<MeshGraphic>().AddQuad({10, 10}, {50, 10}, {50, 50}, {10, 50}, Color(1, 1, 1, 0.5f));
    // At position zero the vertices can be written directly as screen pixels.
    auto& corners = Placed("corners", {0, 0}, {0, 0}).AddComponent<MeshGraphic>();
    corners.vertices = {{{60, 10}, Color(1, 0, 0, 1)}, {{110, 10}, Color(0, 1, 0, 1)}, {{60, 60}, Color(0, 0, 1, 1)}};
    corners.indices = {0, 1, 2};
    renderer->DrawFrame(*world);
    // Blended once, white at half alpha gives 128. A pixel of the diagonal drawn by both triangles
    // would reach about 191, and one drawn by neither would stay 0.
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 50; ++x) ASSERT_NEAR(At(x, y)[0], 128, 1) << x << ", " << y;
    ExpectNear(At(9, 30), kBackground, "left of the quad");
    ExpectNear(At(50, 30), kBackground, "right of it");
    const Rgba nearRed = At(62, 12), nearGreen = At(105, 12), nearBlue = At(62, 55);
    EXPECT_GT(nearRed[0], 200);
    EXPECT_GT(nearGreen[1], 200);
    EXPECT_GT(nearBlue[2], 200);
    // The centre of this pixel is (76.5, 26.5), 16.5 of 50 along both short sides: green and blue
    // weigh 0.33 each and red 0.34, and 255 / 3 is 85.
    const Rgba middle = At(76, 26);  // about a third of each
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(middle[k], 85, 12) << k;
    // The long edge is the line x + y = 120; this point adds up to 130.
    ExpectNear(At(90, 40), kBackground, "past the long edge");
}

TEST_F(SoftwareRendererTest, ARunawayTransformDrawsAClippedEdgeOrNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Corners near 1e31 fit a float but no int, and converting them unclipped is undefined in C++.
    Box("huge", {60, 40}, {10, 10}, Color(1, 0, 0, 1), "white").Owner().Rect().localScale = {1e30f, 1e30f, 1};
    Image& turned = Box("huge and turned", {60, 40}, {10, 10}, Color(0, 1, 0, 1));
    turned.Owner().Rect().localRotation = 30;
    turned.Owner().Rect().localScale = {1e30f, 1e30f, 1};
    // A NaN makes every ordered comparison false, so it slips through a range check that only asks
    // whether a value is too small or too large.
    Box("not a number", {10, 10}, {10, 10}, Color(0, 0, 1, 1)).Owner().Rect().localScale = {nan, 1, 1};
    auto& mesh = Placed("broken mesh", {0, 0}, {0, 0}).AddComponent<MeshGraphic>();
    mesh.vertices = {{{nan, 10}, Color::White()}, {{1e30f, 10}, Color::White()}, {{60, -1e30f}, Color::White()}};
    mesh.indices = {0, 1, 2};
    renderer->DrawFrame(*world);
    // Which pixels are painted is left open. What counts is that the frame finishes, the buffer
    // keeps its size and nothing is logged.
    EXPECT_EQ(renderer->Pixels().size(), 120u * 80u * 4u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SoftwareRendererTest, AScreenshotIsAReadablePngAndAFailedOneSaysWhy) {
    Box("red", {0, 0}, {120, 40}, Color(1, 0, 0, 1));
    renderer->DrawFrame(*world);
    ASSERT_TRUE(renderer->SaveScreenshot(dataDir.path / "shot.png"));
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels fixes the stride at 4 bytes a pixel, whatever the file stores.
    unsigned char* data = stbi_load((dataDir.path / "shot.png").c_str(), &width, &height, &channels, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(width, 120);
    EXPECT_EQ(height, 80);
    EXPECT_EQ(data[0], 0) << "the top row is the background";
    // The first byte of row 79, the last one: the red box fills only y 0 to 39.
    EXPECT_EQ(data[(79 * 120) * 4], 255) << "the bottom row is red";
    stbi_image_free(data);

    // A plain file stands where the path needs a directory, so the write must fail.
    ASSERT_TRUE(Files::WriteText(dataDir.path / "file", "not a directory"));
    EXPECT_FALSE(renderer->SaveScreenshot(dataDir.path / "file" / "shot.png"));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("cannot write the screenshot"), std::string::npos) << Errors()[0];
}

TEST_F(SoftwareRendererTest, ItRefusesFramesItCannotDrawAndFontsItCannotRead) {
    struct Case {
        SoftwareRendererOptions options;
        const char* error;
    };
    // Each set of options spoils one thing and keeps the defaults for the rest, so the message can
    // be tied to its cause.
    SoftwareRendererOptions noFont, notAFont, noFrame;
    noFont.fontBold = dataDir.path / "missing.ttf";
    // This file exists and can be read, so the refusal has to come from its content.
    ASSERT_TRUE(Files::WriteText(dataDir.path / "words.ttf", "these are not glyphs"));
    notAFont.fontRegular = dataDir.path / "words.ttf";
    noFrame.width = 0;
    for (const Case& c : {Case{noFont, "missing.ttf"}, Case{notAFont, "not a TrueType font"},
                          Case{noFrame, "no frame of 0 x 960"}}) {
        // Drops the previous case's error, so the one counted below belongs to this case.
        sink.Clear();
        EXPECT_EQ(SoftwareRenderer::Create(c.options, sprites, log), nullptr) << c.error;
        ASSERT_EQ(Errors().size(), 1u) << c.error;
        EXPECT_NE(Errors()[0].find(c.error), std::string::npos) << Errors()[0];
    }
}

TEST_F(SoftwareRendererTest, TheNullHostDrawsWithItAndSaysSo) {
    NullHost host(log, OpenSoftwareOffscreenRenderer);
    ASSERT_TRUE(host.Start(HostOptions{}, sprites));
    ASSERT_NE(host.Renderer(), nullptr);
    // Nothing is set in HostOptions, so this is the default frame size.
    EXPECT_EQ(host.Renderer()->OutputSize(), Vector2(540, 960));
    EXPECT_EQ(sink.Lines(LogLevel::Info), std::vector<std::string>{"drawing with the built-in renderer offscreen"});
}

}  // namespace
