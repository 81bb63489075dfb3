// Pictures made at run time on raw image elements: drawn from their own pixels, uploaded once
// however many elements show them, and let go with the last element that holds them.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/files/Files.h"
#include "platform/host/sdl/SdlRenderer.h"
#include "platform/images/ImageCodec.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "support/WorldFixture.h"

namespace {

using namespace Platform;

class RuntimeTextureTest : public TestSupport::WorldFixture {
protected:
    SpriteStore sprites;  // empty: runtime pictures need no sprite store entry
    std::unique_ptr<SdlRenderer> renderer;
    SceneObject* canvas = nullptr;

    void SetUp() override {
        RendererOptions options;
        options.width = 108;
        options.height = 192;
        options.clearColor = Color::Black();
        renderer = SdlRenderer::Create(options, sprites, log);
        ASSERT_NE(renderer, nullptr);
        canvas = &world->CreateObject("Canvas");
        canvas->AddComponent<Canvas>().ApplyScreenSize(renderer->OutputSize());  // 0.1 pixels per unit
    }
    RawImage& Element(const std::string& name, Vector2 pos, TextureHandle texture) {
        SceneObject& o = canvas->CreateChild(name);
        o.Rect().anchoredPosition = pos;
        o.Rect().sizeDelta = {300, 300};
        RawImage& raw = o.AddComponent<RawImage>();
        raw.texture = std::move(texture);
        return raw;
    }
    // The pixel at x, y (y up) of the last frame; black when the frame cannot be read.
    std::array<int, 3> At(int x, int y) {
        const auto path = dataDir.path / "frame.png";
        EXPECT_TRUE(renderer->SaveScreenshot(path));
        const auto image = ImageCodec::Decode(Files::ReadBytes(path).value_or(std::vector<std::uint8_t>{}));
        if (!image) return {};
        const std::size_t i = (static_cast<std::size_t>(image->height - 1 - y) * image->width + x) * 4;
        return {image->rgba[i], image->rgba[i + 1], image->rgba[i + 2]};
    }
};

ImageData Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    ImageData image;
    image.width = 2;
    image.height = 2;
    for (int i = 0; i < 4; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
    return image;
}

TEST_F(RuntimeTextureTest, ARawImageDrawsItsRuntimePictureUploadedOnceAndReleasedWithItsLastHolder) {
    TextureHandle red = MakeTexture(Solid(255, 0, 0));
    ASSERT_NE(red, nullptr);
    RawImage& left = Element("left", {-300, 0}, red);
    Element("right", {300, 0}, red);
    RawImage& below = Element("below", {0, -600}, MakeTexture(Solid(0, 0, 255)));
    renderer->DrawFrame(*world);
    EXPECT_EQ(At(24, 96), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(At(84, 96), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(At(54, 36), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(At(54, 150), (std::array<int, 3>{0, 0, 0})) << "nothing drawn where no element is";
    EXPECT_EQ(renderer->UploadedRuntimeTextureCount(), 2u) << "one upload per picture, not per element";

    // The element that lets go of its picture draws nothing; the picture lives on in the other.
    below.texture = nullptr;
    left.texture = nullptr;
    red.reset();
    renderer->DrawFrame(*world);
    EXPECT_EQ(renderer->UploadedRuntimeTextureCount(), 1u) << "the blue picture has no holder left";
    EXPECT_EQ(At(54, 36), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(At(84, 96), (std::array<int, 3>{255, 0, 0}));

    // A new picture may come to live at a released one's address: it is drawn, not the old one.
    for (int i = 0; i < 4; ++i) {
        below.texture = MakeTexture(Solid(0, static_cast<std::uint8_t>(60 * i + 60), 0));
        renderer->DrawFrame(*world);
        EXPECT_EQ(At(54, 36), (std::array<int, 3>{0, 60 * i + 60, 0})) << i;
    }
}

TEST(RuntimeTexture, OnlyWellFormedPixelsMakeATexture) {
    EXPECT_EQ(MakeTexture(ImageData{}), nullptr);
    EXPECT_EQ(MakeTexture(ImageData{2, 2, std::vector<std::uint8_t>(15, 0)}), nullptr);
    EXPECT_NE(MakeTexture(ImageData{2, 2, std::vector<std::uint8_t>(16, 0)}), nullptr);
}

}  // namespace
