// Offscreen drawing of a typical puzzle screen at 540 x 960.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/files/Storage.h"
#include "platform/host/sdl/SdlRenderer.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/Text.h"

namespace {

using namespace Platform;

// A soft round sprite of the given size, like the shipped art.
int RoundSprite(SpriteStore& store, int size, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Four bytes per pixel, rows packed without padding. The product is computed in int before the
    // cast, which is ample here: the largest sprite, 540, needs 1,166,400 bytes.
    ImageData image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4))};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Half a pixel is added to measure from the pixel's centre, so the disc is symmetric
            // for even and odd sizes.
            const float dx = (x + 0.5f) / size - 0.5f;
            const float dy = (y + 0.5f) / size - 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            const std::size_t i = static_cast<std::size_t>((y * size + x) * 4);
            image.rgba[i] = r;
            image.rgba[i + 1] = g;
            image.rgba[i + 2] = b;
            // (0.5 - d) * size is the distance inside the rim in pixels, so alpha ramps over one
            // pixel: half a pixel inside gives 0.5 and alpha 127. Corners come out negative, and
            // the clamp must precede the cast because an out-of-range float to integer conversion
            // is undefined.
            image.rgba[i + 3] = static_cast<std::uint8_t>(std::clamp((0.5f - d) * size, 0.0f, 1.0f) * 255);
        }
    return store.AddImage(std::move(image));
}

Image& Sprite(SceneObject& parent, const SpriteHandle& sprite, Vector2 pos, Vector2 size) {
    SceneObject& o = parent.CreateChild(sprite->name);
    o.Rect().anchoredPosition = pos;
    o.Rect().sizeDelta = size;
    Image& image = o.AddComponent<Image>();
    image.sprite = sprite;
    return image;
}

// Builds the whole scene once; the timed loop holds nothing but DrawFrame.
void BM_DrawPuzzleScreen(benchmark::State& state) {
    Log log;
    TextResources resources;
    Storage storage("/nonexistent");
    World world(log, resources, storage);
    SpriteStore sprites;
    const auto bg = sprites.AddSprite("bg", "new_york", RoundSprite(sprites, 540, 40, 70, 140));
    const auto box = sprites.AddSprite("none", "gold", RoundSprite(sprites, 160, 230, 180, 60));
    const auto pin = sprites.AddSprite("none", "pin_red", RoundSprite(sprites, 180, 220, 60, 60));
    const auto button = sprites.AddSprite("none", "btn_hint", RoundSprite(sprites, 200, 80, 180, 90));

    RendererOptions options;
    auto renderer = SdlRenderer::Create(options, sprites, log);
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    world.SetScreenSize(renderer->OutputSize());
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    Image& background = Sprite(canvas, bg, {0, 0}, {1080, 1920});
    // Anchors at opposite corners tie the background to its parent's size, and the zero sizeDelta
    // replaces the 1080 x 1920 passed above.
    background.Owner().Rect().anchorMin = {0, 0};
    background.Owner().Rect().anchorMax = {1, 1};
    background.Owner().Rect().sizeDelta = {0, 0};
    // Columns run from x -420 to 420 and rows from y 700 down to 180; the 120 step leaves 10 units
    // between boxes.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 8; ++col)
            Sprite(canvas, box, {-420.0f + col * 120.0f, 700.0f - row * 130.0f}, {110, 110});
    // Seven pins evenly spaced on a circle of radius 260 around (0, -500), about 51 degrees apart.
    for (int i = 0; i < 7; ++i) {
        const float angle = i * 6.2831853f / 7;
        Image& p = Sprite(canvas, pin, {std::cos(angle) * 260, -500 + std::sin(angle) * 260}, {150, 150});
        p.color = Color(1, 1, 1, 1);
    }
    SceneObject& line = canvas.CreateChild("line");
    auto& mesh = line.AddComponent<MeshGraphic>();
    // Six 100 x 40 quads laid end to end from x -300 to 300, translucent so that they need
    // blending.
    for (int i = 0; i < 6; ++i)
        mesh.AddQuad({-300.0f + i * 100, -520}, {-200.0f + i * 100, -520}, {-200.0f + i * 100, -480}, {-300.0f + i * 100, -480},
                     Color(1, 1, 1, 0.8f));
    // Labels step down by 40 but are 60 high, so neighbouring rectangles overlap by 20.
    for (int i = 0; i < 10; ++i) {
        SceneObject& t = canvas.CreateChild("text");
        t.Rect().anchoredPosition = {0, 900.0f - i * 40};
        t.Rect().sizeDelta = {600, 60};
        auto& text = t.AddComponent<Text>();
        text.text = "Label " + std::to_string(i);
        text.fontSize = 40;
    }
    for (int i = 0; i < 8; ++i) Sprite(canvas, button, {-450.0f + i * 128, -880}, {110, 110});

    // One tick before timing; the world is not ticked again, so each iteration draws the same
    // state.
    world.Tick(1.0f / 60.0f);
    for (auto _ : state) renderer->DrawFrame(world);
    state.SetLabel(renderer->RendererName());
}
BENCHMARK(BM_DrawPuzzleScreen)->Unit(benchmark::kMillisecond);

}  // namespace
