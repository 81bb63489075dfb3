// The sprite store: sizes from the head of the manifest's files at once, the rest of a file and its
// pixels only when first asked for, and files that are not images refused up front or, when only
// their body is broken or gone, on first use; decoding off the frame thread, and pixels let go and
// decoded again.
#include <gtest/gtest.h>

#include <thread>

#include "platform/files/Files.h"
#include "platform/images/ImageCodec.h"
#include "platform/render/SpriteStore.h"
#include "support/WorldFixture.h"

namespace {

using namespace Platform;

class SpriteStoreTest : public ::testing::Test {
protected:
    TestSupport::TempDirectory dir;
    Log log;
    MemoryLogSink sink{log};

    std::filesystem::path Sprites() const { return dir.path / "sprites"; }

    static ImageData Checker(int width, int height) {
        ImageData image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = (i / 4) % 2 ? 255 : 0;
            image.rgba[i + 3] = 255;
        }
        return image;
    }

    void WriteManifest(const std::vector<std::string>& files) {
        std::string entries;
        for (const std::string& file : files)
            entries += std::string(entries.empty() ? "" : ",") + R"({"id":")" + file + R"(","file":")" + file + R"("})";
        ASSERT_TRUE(Files::WriteText(Sprites() / "manifest.json", R"({"groups":[{"id":"g","sprites":[)" + entries + "]}]}"));
    }
};

TEST_F(SpriteStoreTest, SizesComeFromTheHeaderAndPixelsFromTheFirstRequest) {
    const ImageData picture = Checker(6, 3);
    std::vector<std::uint8_t> png = ImageCodec::EncodePng(picture);
    ASSERT_TRUE(Files::WriteBytes(Sprites() / "good.png", png));
    // A valid header over a cut body: only decoding finds out.
    png.resize(png.size() / 2);
    ASSERT_TRUE(Files::WriteBytes(Sprites() / "cut.png", png));
    ASSERT_TRUE(Files::WriteText(Sprites() / "text.png", "not a picture"));
    WriteManifest({"good.png", "cut.png", "text.png", "missing.png"});

    SpriteStore store;
    EXPECT_EQ(store.LoadManifest(dir.path, log), 2);
    EXPECT_EQ(sink.Count(LogLevel::Error), 2u) << "the text and the missing file";
    const SpriteHandle good = store.Find("g", "good.png");
    const SpriteHandle cut = store.Find("g", "cut.png");
    ASSERT_TRUE(good && cut);
    EXPECT_EQ(good->width, 6);
    EXPECT_EQ(good->height, 3);
    EXPECT_EQ(cut->width, 6);

    sink.Clear();
    const ImageData* pixels = store.Image(good->textureId);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->rgba, picture.rgba);
    EXPECT_EQ(store.Image(good->textureId), pixels) << "decoded once";
    for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(store.Image(cut->textureId), nullptr);
    ASSERT_EQ(sink.Entries().size(), 1u) << "one line for the broken picture, however often it is asked for";
    EXPECT_EQ(sink.Entries()[0].text, "sprites: cannot decode " + (Sprites() / "cut.png").string());
}

TEST_F(SpriteStoreTest, ALargeFileIsReadWhenItsPixelsAreFirstAskedFor) {
    // Noise does not compress: the file is well over the head that is read at load.
    ImageData picture{96, 96, std::vector<std::uint8_t>(96 * 96 * 4)};
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : picture.rgba) byte = static_cast<std::uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
    const std::vector<std::uint8_t> png = ImageCodec::EncodePng(picture);
    ASSERT_GT(png.size(), 4 * 4096u);
    ASSERT_TRUE(Files::WriteBytes(Sprites() / "big.png", png));
    ASSERT_TRUE(Files::WriteBytes(Sprites() / "gone.png", png));
    WriteManifest({"big.png", "gone.png"});

    SpriteStore store;
    EXPECT_EQ(store.LoadManifest(dir.path, log), 2);
    const SpriteHandle big = store.Find("g", "big.png");
    const SpriteHandle gone = store.Find("g", "gone.png");
    ASSERT_TRUE(big && gone);
    EXPECT_EQ(big->width, 96);
    // The file is read now: a change after the load shows, and a file gone is one line.
    ASSERT_TRUE(Files::Delete(Sprites() / "gone.png"));
    const ImageData* pixels = store.Image(big->textureId);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->rgba, picture.rgba);
    for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(store.Image(gone->textureId), nullptr);
    ASSERT_EQ(sink.Count(LogLevel::Error), 1u);
    EXPECT_EQ(sink.Entries().back().text, "sprites: cannot load " + (Sprites() / "gone.png").string());
}

TEST_F(SpriteStoreTest, AJobDecodesOffTheFrameThreadAndReleasedPixelsAreDecodedAgain) {
    const ImageData picture = Checker(40, 30);
    ASSERT_TRUE(Files::WriteBytes(Sprites() / "p.png", ImageCodec::EncodePng(picture)));
    WriteManifest({"p.png"});
    SpriteStore store;
    ASSERT_EQ(store.LoadManifest(dir.path, log), 1);
    const int id = store.Find("g", "p.png")->textureId;
    const int added = store.AddImage(Checker(2, 2));

    const std::optional<ImageDecodeJob> job = store.DecodeJob(id);
    ASSERT_TRUE(job);
    ImageDecodeResult result;
    std::thread([&] { result = SpriteStore::RunDecodeJob(*job); }).join();
    EXPECT_FALSE(store.IsDecoded(id)) << "the store changes only on the frame thread";
    store.FinishDecode(id, std::move(result));
    ASSERT_TRUE(store.IsDecoded(id));
    EXPECT_EQ(store.DecodedImage(id)->rgba, picture.rgba);
    EXPECT_FALSE(store.DecodeJob(id)) << "nothing left to decode";

    // A renderer that has its own copy lets the store's go; the next ask reads the file again.
    const std::shared_ptr<const ImageData> held = store.DecodedImage(id);
    store.ReleasePixels(id);
    EXPECT_FALSE(store.IsDecoded(id));
    EXPECT_EQ(held->rgba, picture.rgba) << "a holder keeps its pixels";
    ASSERT_NE(store.Image(id), nullptr);
    EXPECT_EQ(store.Image(id)->rgba, picture.rgba);
    // A picture made at run time has no file to come back from.
    store.ReleasePixels(added);
    EXPECT_TRUE(store.IsDecoded(added));
    EXPECT_EQ(sink.Count(LogLevel::Error), 0u);
}

}  // namespace
