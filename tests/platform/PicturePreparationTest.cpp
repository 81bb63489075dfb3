// Pictures prepared off the frame thread: decodes and resizes on the picture workers, a window's
// frame held back until its pictures are ready and then the same as a frame drawn at once, and
// pictures no longer drawn let go, with the store's pixels.
#include <gtest/gtest.h>

#include <stb_image.h>
#include <stb_image_resize.h>

#include <chrono>
#include <thread>

#include "platform/files/Files.h"
#include "platform/host/sdl/SdlRenderer.h"
#include "platform/images/ImageCodec.h"
#include "platform/render/PictureWork.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/WorldFixture.h"

namespace {

using namespace Platform;

// A picture whose every pixel differs, so that a resize shows in every byte.
ImageData Gradient(int width, int height) {
    ImageData image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * width + x) * 4];
            // Red rises with x and green with y: at width 40 the last column gets 39 * 255 / 40 =
            // 248. Neighbouring columns stay distinct as long as the width is not over 255.
            p[0] = static_cast<std::uint8_t>(x * 255 / width);
            p[1] = static_cast<std::uint8_t>(y * 255 / height);
            p[2] = 90;
            p[3] = static_cast<std::uint8_t>(x < 4 ? 0 : 255);  // a transparent edge
        }
    return image;
}

// Noise does not compress: its file is over the head the store reads at load.
ImageData Noise(int width, int height) {
    ImageData image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
    // A fixed start gives the same noise in every run. The state wraps at 32 bits, and the top
    // byte is taken because the low bits of such a generator repeat after short cycles.
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : image.rgba) byte = static_cast<std::uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
    return image;
}

class PicturePreparationTest : public TestSupport::WorldFixture {
protected:
    // Writes each picture as a PNG and then a manifest that lists them in group "g", with the file
    // name as the id too. File names go into the JSON unescaped, so they must hold no quotes or
    // backslashes. A failed ASSERT leaves this helper only, not the test that called it.
    void WriteSprites(const std::vector<std::pair<std::string, ImageData>>& images) {
        std::string entries;
        for (const auto& [file, image] : images) {
            ASSERT_TRUE(Files::WriteBytes(dataDir.path / "sprites" / file, ImageCodec::EncodePng(image)));
            entries += std::string(entries.empty() ? "" : ",") + R"({"id":")" + file + R"(","file":")" + file + R"("})";
        }
        ASSERT_TRUE(Files::WriteText(dataDir.path / "sprites" / "manifest.json",
                                     R"({"groups":[{"id":"g","sprites":[)" + entries + "]}]}"));
    }

    // Renderers made here share one size and clear colour, so their screenshots can be compared
    // byte for byte.
    std::unique_ptr<SdlRenderer> Renderer(const SpriteStore& sprites) {
        RendererOptions options;
        options.width = 108;
        options.height = 192;
        options.clearColor = Color::Black();
        return SdlRenderer::Create(options, sprites, log);
    }

    // A canvas of 0.1 pixels a unit with the sprite drawn at 30 x 20 pixels: resized on the
    // software renderer.
    Image& Picture(const SpriteStore& sprites, const std::string& file) {
        SceneObject& canvas = world->CreateObject("Canvas");
        canvas.AddComponent<Canvas>().ApplyScreenSize({108, 192});
        SceneObject& o = canvas.CreateChild("picture");
        o.Rect().sizeDelta = {300, 200};
        Image& image = o.AddComponent<Image>();
        image.sprite = sprites.Find("g", file);
        return image;
    }

    // Goes through a PNG file and back, forced to four channels, so a 108 by 192 frame gives 82944
    // bytes. A file that cannot be loaded gives an empty vector.
    std::vector<std::uint8_t> Shot(SdlRenderer& renderer, const std::string& name) {
        const auto path = dataDir.path / name;
        EXPECT_TRUE(renderer.SaveScreenshot(path));
        int width = 0, height = 0, channels = 0;
        unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
        std::vector<std::uint8_t> pixels;
        if (data) pixels.assign(data, data + width * height * 4);
        stbi_image_free(data);
        return pixels;
    }
};

TEST_F(PicturePreparationTest, TheWorkersDecodeAndResizeAsTheFrameThreadWould) {
    const ImageData picture = Gradient(40, 30);
    WriteSprites({{"p.png", picture}, {"gone.png", Noise(64, 64)}});
    SpriteStore sprites;
    ASSERT_EQ(sprites.LoadManifest(dataDir.path, log), 2);
    const int id = sprites.Find("g", "p.png")->textureId;
    const int gone = sprites.Find("g", "gone.png")->textureId;
    // Deleted after the manifest has loaded, so the sprite is known and has an id, and the missing
    // file shows only when the picture is decoded.
    ASSERT_TRUE(Files::Delete(dataDir.path / "sprites" / "gone.png"));

    for (unsigned threads : {0u, 2u}) {
        SCOPED_TRACE(threads);
        // Drops the pixels decoded in the previous round, so that the second round decodes again.
        sprites.ReleasePixels(id);
        PictureWork work(sprites, threads);
        PictureWork::State state = work.Decode(id);
        // With no threads the work is done inside the call. With two it is queued, and Finish
        // waits for it.
        EXPECT_EQ(state, threads == 0 ? PictureWork::State::Ready : PictureWork::State::Pending);
        work.Finish();
        EXPECT_EQ(work.Decode(id), PictureWork::State::Ready);
        EXPECT_EQ(sprites.DecodedImage(id)->rgba, picture.rgba);

        for (bool grey : {false, true}) {
            ASSERT_TRUE(work.QueueResize(id, grey, 15, 10));
            work.Finish();
            const std::shared_ptr<const ImageData> made = work.TakeResized(id, grey, 15, 10);
            ASSERT_NE(made, nullptr);
            std::vector<std::uint8_t> expected(15 * 10 * 4);
            // The strides of 0 mean tightly packed rows, and 3 names the alpha channel, so colours
            // are weighted by alpha. The transparent edge would come out differently without that.
            stbir_resize_uint8_srgb(picture.rgba.data(), 40, 30, 0, expected.data(), 15, 10, 0, 4, 3, 0);
            // Grey is made after the resize. The other order would round differently and could
            // break the exact comparison.
            if (grey) Greyscale(expected);
            EXPECT_EQ(made->rgba, expected) << (grey ? "grey" : "colour");
            EXPECT_EQ(work.TakeResized(id, grey, 15, 10), nullptr) << "handed out once";
        }
    }
    PictureWork work(sprites, 2);
    work.Decode(gone);
    work.Finish();
    // The failure is remembered: this second request reports it at once, queues nothing and logs
    // no second error.
    EXPECT_EQ(work.Decode(gone), PictureWork::State::Failed);
    EXPECT_FALSE(work.QueueResize(gone, false, 15, 10));
    EXPECT_EQ(sink.Count(LogLevel::Error), 1u) << "one line for the file gone";
}

TEST_F(PicturePreparationTest, AHeldFrameIsShownOnceItsPicturesAreReadyAndMatchesAFrameDrawnAtOnce) {
    WriteSprites({{"p.png", Gradient(40, 30)}});
    // Two stores over the same files, so that neither renderer can profit from pixels decoded for
    // the other.
    SpriteStore prepared;
    SpriteStore atOnce;
    ASSERT_EQ(prepared.LoadManifest(dataDir.path, log), 1);
    ASSERT_EQ(atOnce.LoadManifest(dataDir.path, log), 1);
    auto heldRenderer = Renderer(prepared);
    auto directRenderer = Renderer(atOnce);
    ASSERT_TRUE(heldRenderer && directRenderer);

    Image& image = Picture(prepared, "p.png");
    EXPECT_FALSE(heldRenderer->DrawFrameWhenReady(*world)) << "its picture is not decoded yet";
    bool shown = false;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Each failed try leaves the frame undrawn and asks again a little later. The deadline turns a
    // picture that never gets ready into a failure instead of a hang.
    while (!shown && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        shown = heldRenderer->DrawFrameWhenReady(*world);
    }
    ASSERT_TRUE(shown);
    const std::vector<std::uint8_t> held = Shot(*heldRenderer, "held.png");

    // The same element is kept and only its sprite changes stores, so layout cannot be the cause
    // of a difference.
    image.sprite = atOnce.Find("g", "p.png");
    directRenderer->DrawFrame(*world);
    EXPECT_EQ(held, Shot(*directRenderer, "direct.png")) << "the held frame is not drawn coarser";
}

TEST_F(PicturePreparationTest, PicturesNotDrawnForTenSecondsAreLetGoWithTheStoresPixels) {
    WriteSprites({{"p.png", Gradient(40, 30)}});
    SpriteStore sprites;
    ASSERT_EQ(sprites.LoadManifest(dataDir.path, log), 1);
    auto renderer = Renderer(sprites);
    ASSERT_NE(renderer, nullptr);
    Image& image = Picture(sprites, "p.png");
    const int id = image.sprite->textureId;

    renderer->DrawFrame(*world);
    const std::vector<std::uint8_t> first = Shot(*renderer, "first.png");
    const std::size_t plainSquareOnly = 1;
    // Three uploads in all: the plain square, the picture at 40 by 30 and its copy at 30 by 20.
    EXPECT_EQ(renderer->UploadedImageCount(), plainSquareOnly + 2) << "the image and its resized copy";
    EXPECT_TRUE(sprites.IsDecoded(id)) << "the software renderer resizes from the store's pixels";

    // An inactive element is not drawn, so its picture starts to age while the frames go on.
    image.Owner().SetActive(false);
    // Ten seconds are counted in drawn frames, 600 at 60 a second. After 599 the resized copy has
    // gone and its source is still held; the ten frames that follow take the source and the
    // store's pixels.
    for (int frame = 0; frame < 599; ++frame) renderer->DrawFrame(*world);
    EXPECT_EQ(renderer->UploadedImageCount(), plainSquareOnly + 1) << "the resized copy goes first";
    for (int frame = 0; frame < 10; ++frame) renderer->DrawFrame(*world);
    EXPECT_EQ(renderer->UploadedImageCount(), plainSquareOnly);
    EXPECT_FALSE(sprites.IsDecoded(id));

    image.Owner().SetActive(true);
    // Nothing is left in memory by now, so this draw has to read the file, decode it and resize it
    // again.
    renderer->DrawFrame(*world);
    EXPECT_EQ(Shot(*renderer, "again.png"), first) << "read and drawn again as before";
    EXPECT_EQ(sink.Count(LogLevel::Error), 0u);
}

}  // namespace
