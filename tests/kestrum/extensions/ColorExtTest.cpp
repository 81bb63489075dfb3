/*
 * Checks conversions between colours, hex text and float arrays, along with the small vector
 * helpers. The cases fix the accepted prefixes, the rounding and the clamping.
 */
#include "kestrum/extensions/ColorExt.h"
#include "kestrum/extensions/FloatExt.h"
#include "kestrum/extensions/Vector2Ext.h"

#include <gtest/gtest.h>

namespace ColorExt = Kestrum::ColorExt;
using Platform::Color;
using Platform::Color32;

TEST(ColorExtTest, HexToColorReadsRgbAndOptionalAlpha) {
    struct Case {
        const char* hex;
        Color expected;
    };
    // The prefixes #, 0x and both together are accepted, and so are lower-case digits. Hex 33 is
    // 51, and 51 / 255 = 0.2. The last case has a single digit after the colour, which is not a
    // full alpha pair, so alpha stays 1.
    for (const Case& c : {Case{"#FF000080", {1, 0, 0, 128.0f / 255.0f}}, Case{"0x00FF00", {0, 1, 0, 1}},
                          Case{"0000ff", {0, 0, 1, 1}}, Case{"#0x336699", {0.2f, 0.4f, 0.6f, 1}},
                          Case{"#FFFFFF0", {1, 1, 1, 1}}}) {
        const Color color = ColorExt::HexToColor(c.hex);
        EXPECT_FLOAT_EQ(color.r, c.expected.r) << c.hex;
        EXPECT_FLOAT_EQ(color.g, c.expected.g) << c.hex;
        EXPECT_FLOAT_EQ(color.b, c.expected.b) << c.hex;
        EXPECT_FLOAT_EQ(color.a, c.expected.a) << c.hex;
    }
}

TEST(ColorExtTest, ColorToHexWritesEightUpperCaseDigits) {
    EXPECT_EQ(ColorExt::ColorToHex(Color32(255, 0, 16, 255)), "FF0010FF");
    EXPECT_EQ(ColorExt::ColorToHex(Color32(0, 0, 0, 0)), "00000000");
    EXPECT_EQ(ColorExt::ColorToHex(Color32(171, 205, 239, 1)), "ABCDEF01");
}

// An alpha already present in the text is replaced, not multiplied: CC becomes FF at 1.0. Values
// outside 0 to 1 end at 00 or FF.
TEST(ColorExtTest, ColorWithNewAlphaRoundsHalvesToEvenAndClamps) {
    EXPECT_EQ(ColorExt::ColorWithNewAlpha("#336699", 0.5f), "33669980");  // 127.5 goes to 128
    EXPECT_EQ(ColorExt::ColorWithNewAlpha("#336699CC", 1.0f), "336699FF");
    EXPECT_EQ(ColorExt::ColorWithNewAlpha("FF0000", -2.0f), "FF000000");
    EXPECT_EQ(ColorExt::ColorWithNewAlpha("FF0000", 7.0f), "FF0000FF");
}

TEST(ColorExtTest, FloatArraysRoundTrip) {
    const Color color(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(Kestrum::FloatExt::ToColor(ColorExt::ToFloats(color)), color);
    const Platform::Vector2 v(3, -4);
    EXPECT_EQ(Kestrum::FloatExt::ToVector2(Kestrum::Vector2Ext::ToFloats(v)), v);
    // A single float fills both components.
    EXPECT_EQ(Kestrum::FloatExt::ToVector2(2.5f), Platform::Vector2(2.5f, 2.5f));
    // Each axis is clamped on its own: -5 rises to 0 and 50 falls to 10.
    EXPECT_EQ(Kestrum::Vector2Ext::ClampVec2({-5, 50}, {0, 0}, {10, 10}), Platform::Vector2(0, 10));
}
