// The C library's number conversions, which the browser build uses for want of the floating
// std::to_chars and std::from_chars, agree with the standard's wherever the game reads or writes.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "platform/core/FloatChars.h"

namespace {

// Each value is formatted with the printf route and read back with the standard's parser, so an
// error in the formatter cannot be hidden by a matching one in our own parser.
TEST(FloatCharsTest, FormattedDoublesReadBackExactlyAndAreNoLongerThanTheStandardsText) {
    // The list holds the extremes of the type and values that need many digits, such as
    // 0.30000000000000004 with its 17. 9007199254740993 is 2^53 + 1, which a double cannot hold,
    // so the stored value is already a rounded neighbour.
    const double values[] = {0.0,     -0.0,    1.0,       -1.5,    0.1,     1.0 / 3.0,
                             100.0,   1e15,    1e21,      1e-5,    2.5e-7,  123456.789,
                             0.30000000000000004, std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                             9007199254740993.0, 4.35, 1080.0 / 1920.0};
    for (const double value : values) {
        char ours[32], standard[32];
        const auto oursEnd = Platform::FormatDoubleWithPrintf(ours, ours + sizeof ours, value);
        const auto standardEnd = std::to_chars(standard, standard + sizeof standard, value);
        ASSERT_EQ(oursEnd.ec, std::errc()) << value;
        const std::string text(ours, oursEnd.ptr);
        double back = 1234.0;
        ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), back).ec, std::errc()) << text;
        EXPECT_EQ(back, value) << text;
        // -0.0 == 0.0 is true, so the comparison above would miss a lost minus sign.
        EXPECT_EQ(std::signbit(back), std::signbit(value)) << text;
        // The same digits, at most written another way (1e+15 for 1000000000000000).
        EXPECT_LE(text.size(), static_cast<std::size_t>(standardEnd.ptr - standard) + 4) << text;
    }
    // One third needs far more than three characters. The call must report that instead of handing
    // back shortened text.
    char tiny[3];
    EXPECT_EQ(Platform::FormatDoubleWithPrintf(tiny, tiny + sizeof tiny, 1.0 / 3.0).ec, std::errc::value_too_large);
}

TEST(FloatCharsTest, ParsingAgreesWithFromCharsOnValueEndAndError) {
    // Many of these are texts where strtod by itself goes further than from_chars: it skips
    // leading blanks, accepts a plus sign and reads 0x10 as 16, while from_chars stops after the
    // 0.
    const std::string_view texts[] = {"0",      "-0",      "12",     "-3.25",   "1e5",     "1E-3",   "2.",
                                      ".5",     "1e",      "1e+",    "3.5x",    "+1",      " 1",     "",
                                      "-",      ".",       "0x10",   "inf",     "-Infinity", "nan",  "1e400",
                                      "-1e400", "1e-400",  "4.9e-324", "00012.50", "1.5e3.2", "e5",  "7e-2 rest"};
    for (const std::string_view text : texts) {
        const char* first = text.data();
        const char* last = text.data() + text.size();
        // from_chars leaves its output alone on an error. Starting both at 42 therefore also
        // checks that ours does the same.
        double ours = 42.0, standard = 42.0;
        const auto oursResult = Platform::ParseDoubleWithStrtod(first, last, ours);
        const auto standardResult = std::from_chars(first, last, standard);
        EXPECT_EQ(oursResult.ec, standardResult.ec) << '"' << text << '"';
        EXPECT_EQ(oursResult.ptr - first, standardResult.ptr - first) << '"' << text << '"';
        // NaN is unequal to itself, so it needs its own check.
        if (std::isnan(standard)) {
            EXPECT_TRUE(std::isnan(ours)) << text;
        } else {
            EXPECT_EQ(ours, standard) << '"' << text << '"';
        }

        // Float is tested separately because its range is narrower: 4.9e-324 is close to the
        // smallest positive double but far below any float.
        float oursFloat = 42.0f, standardFloat = 42.0f;
        const auto oursFloatResult = Platform::ParseFloatWithStrtod(first, last, oursFloat);
        const auto standardFloatResult = std::from_chars(first, last, standardFloat);
        EXPECT_EQ(oursFloatResult.ec, standardFloatResult.ec) << '"' << text << '"';
        EXPECT_EQ(oursFloatResult.ptr - first, standardFloatResult.ptr - first) << '"' << text << '"';
        if (!std::isnan(standardFloat)) {
            EXPECT_EQ(oursFloat, standardFloat) << '"' << text << '"';
        }
    }
}

}  // namespace
