// PNG and JPEG decoding and encoding, and what is refused: other formats, corrupt files and
// pictures larger than the limit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/images/ImageCodec.h"

namespace {

using Platform::ImageCodec;
using Platform::ImageData;

// A gradient with a changing alpha: smooth enough for JPEG to keep it close.
ImageData Gradient(int width, int height) {
    ImageData image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            image.rgba.push_back(static_cast<std::uint8_t>(x * 255 / (width - 1)));
            image.rgba.push_back(static_cast<std::uint8_t>(y * 255 / (height - 1)));
            image.rgba.push_back(128);
            image.rgba.push_back(static_cast<std::uint8_t>((x + y) % 256));
        }
    return image;
}

TEST(ImageCodecTest, PngKeepsEveryPixelAndItsAlpha) {
    const ImageData original = Gradient(37, 21);
    const auto png = ImageCodec::EncodePng(original);
    ASSERT_TRUE(ImageCodec::IsPng(png));
    std::string error;
    const auto decoded = ImageCodec::Decode(png, &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width, 37);
    EXPECT_EQ(decoded->height, 21);
    EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST(ImageCodecTest, JpegKeepsThePictureCloseAndDropsAlpha) {
    const ImageData original = Gradient(64, 48);
    for (const int quality : {ImageCodec::kDefaultJpegQuality, 100}) {
        SCOPED_TRACE(quality);
        const auto jpeg = ImageCodec::EncodeJpeg(original, quality);
        ASSERT_TRUE(ImageCodec::IsJpeg(jpeg));
        const auto decoded = ImageCodec::Decode(jpeg);
        ASSERT_TRUE(decoded);
        ASSERT_EQ(decoded->width, 64);
        ASSERT_EQ(decoded->height, 48);
        int worst = 0;
        for (std::size_t i = 0; i < original.rgba.size(); i += 4) {
            for (std::size_t c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(decoded->rgba[i + c] - original.rgba[i + c]));
            EXPECT_EQ(decoded->rgba[i + 3], 255);
        }
        EXPECT_LE(worst, 24);
    }
}

TEST(ImageCodecTest, RefusesWhatIsNotAWholePngOrJpeg) {
    const auto png = ImageCodec::EncodePng(Gradient(16, 16));
    const auto jpeg = ImageCodec::EncodeJpeg(Gradient(16, 16));
    std::vector<std::uint8_t> garbledPng = png;
    for (std::size_t i = 33; i < garbledPng.size(); ++i) garbledPng[i] = static_cast<std::uint8_t>(i * 7);
    const std::vector<std::uint8_t> bmpHeader = {'B', 'M', 0x3A, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0};
    const std::string html = "<html>404 not found</html>";
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* errorStart;
    } cases[] = {
        {"empty", {}, "not a PNG or JPEG image"},
        {"an error page", {html.begin(), html.end()}, "not a PNG or JPEG image"},
        {"another format", bmpHeader, "not a PNG or JPEG image"},
        {"PNG signature only", {png.begin(), png.begin() + 8}, "the image cannot be read"},
        {"PNG cut in half", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)}, "the image cannot be decoded"},
        {"PNG with garbled data", garbledPng, "the image cannot be decoded"},
        {"JPEG start marker only", {jpeg.begin(), jpeg.begin() + 4}, "the image cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(ImageCodec::Decode(c.bytes, &error));
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
    }
}

TEST(ImageCodecTest, APictureLargerThanTheLimitIsRefusedFromItsHeader) {
    // A small file whose header announces 8000 x 8000 pixels (256 MB of RGBA).
    auto bomb = ImageCodec::EncodePng(Gradient(8, 8));
    const auto setBigEndian = [&bomb](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bomb[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    };
    setBigEndian(16, 8000);  // IHDR width
    setBigEndian(20, 8000);  // IHDR height
    std::string error;
    EXPECT_FALSE(ImageCodec::Decode(bomb, &error));
    EXPECT_EQ(error, "the image is 8000 x 8000 pixels, more than the limit of 16777216");

    const auto fine = ImageCodec::EncodePng(Gradient(40, 25));
    EXPECT_TRUE(ImageCodec::Decode(fine, nullptr, 1000));
    EXPECT_FALSE(ImageCodec::Decode(fine, nullptr, 999));
}

// Found by fuzzing the decoder: a JPEG whose scan names a Huffman table that no DHT segment
// defines made the decoder use table memory it never cleared, and read far outside its tables
// (a crash, depending on what that memory held). The fuzzer's input was one of this encoder's
// pictures with one byte changed: the AC table 0 defined as AC table 3, as here.
// Where the encoder's JPEG holds the Huffman table of that class and id (its class-and-id byte).
std::size_t HuffmanTableAt(const std::vector<std::uint8_t>& jpeg, std::uint8_t classAndId) {
    for (std::size_t i = 2; i + 4 <= jpeg.size();) {
        const std::size_t length = static_cast<std::size_t>(jpeg[i + 2]) << 8 | jpeg[i + 3];
        if (jpeg[i + 1] == 0xC4) {  // DHT: class and id, 16 counts, then the values, per table
            for (std::size_t k = i + 4; k + 17 <= i + 2 + length;) {
                if (jpeg[k] == classAndId) return k;
                std::size_t values = 0;
                for (std::size_t n = 1; n <= 16; ++n) values += jpeg[k + n];
                k += 17 + values;
            }
        }
        i += 2 + length;
    }
    return 0;
}

// Tables that make the decoder read or write outside its own are refused before decoding.
TEST(ImageCodecTest, AJpegWithABrokenHuffmanTableIsRefused) {
    const auto jpeg = ImageCodec::EncodeJpeg(Gradient(40, 40));
    ASSERT_TRUE(ImageCodec::Decode(jpeg));
    const std::size_t acTable = HuffmanTableAt(jpeg, 0x10);
    ASSERT_GT(acTable, 0u) << "the encoder defines AC table 0";
    const std::string undefined = "the image cannot be decoded: a scan uses a Huffman table that the file does not define";

    std::vector<std::uint8_t> renamed = jpeg;
    renamed[acTable] = 0x13;  // the scan still asks for AC table 0
    // Padding after the first segment, which the decoder skips on its way to the next marker.
    std::vector<std::uint8_t> padded = renamed;
    const std::size_t afterFirst = 4 + (static_cast<std::size_t>(padded[4]) << 8 | padded[5]);
    padded.insert(padded.begin() + static_cast<std::ptrdiff_t>(afterFirst), {0x00, 0x2C, 0x17});
    std::vector<std::uint8_t> crowded = jpeg;
    crowded[acTable + 16] = 250;  // codes of 16 bits: well over the 256 a table can hold
    const struct {
        const char* what;
        const std::vector<std::uint8_t>& bytes;
        std::string error;
    } cases[] = {
        {"a scan with an undefined table", renamed, undefined},
        {"the same behind padding", padded, undefined},
        {"a table of more than 256 codes", crowded, "the image cannot be decoded: a Huffman table holds more than 256 codes"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ImageCodec::Decode(c.bytes, &error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(ImageCodecTest, APictureIsScaledDownToTheBoundKeepingItsShapeAndItsMeanColours) {
    ImageData halves;  // 8 x 4: the left half red, the right half transparent
    halves.width = 8;
    halves.height = 4;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            halves.rgba.insert(halves.rgba.end(), x < 4 ? std::initializer_list<std::uint8_t>{255, 0, 0, 255}
                                                         : std::initializer_list<std::uint8_t>{0, 255, 0, 0});
    const ImageData fitted = ImageCodec::FitWithin(halves, 2);
    ASSERT_EQ(fitted.width, 2);
    ASSERT_EQ(fitted.height, 1);
    EXPECT_EQ(fitted.rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 0, 0})) << "transparent pixels lend no colour";

    const ImageData mixed = ImageCodec::FitWithin(halves, 1);
    ASSERT_EQ(mixed.width, 1);
    EXPECT_EQ(mixed.rgba, (std::vector<std::uint8_t>{255, 0, 0, 128})) << "the red at half its cover";

    const ImageData tall = ImageCodec::FitWithin(Gradient(300, 1000), 100);
    EXPECT_EQ(tall.width, 30);
    EXPECT_EQ(tall.height, 100);
    const ImageData small = Gradient(50, 40);
    EXPECT_EQ(ImageCodec::FitWithin(small, 100).rgba, small.rgba) << "a picture within the bound stays as it is";
}

TEST(ImageCodecTest, EncodingAnImageWhosePixelsDoNotMatchItsSizeGivesNothing) {
    ImageData empty;
    ImageData shortBuffer = Gradient(4, 4);
    shortBuffer.rgba.pop_back();
    for (const ImageData* image : {&empty, &shortBuffer}) {
        EXPECT_TRUE(ImageCodec::EncodePng(*image).empty());
        EXPECT_TRUE(ImageCodec::EncodeJpeg(*image).empty());
    }
}

}  // namespace
