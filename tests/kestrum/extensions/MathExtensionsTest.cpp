/*
 * Checks the random generator and the numeric helpers built around it: clamping, rounding, time
 * text, angles, nearest points and random picks. The generator tests use fixed seeds and therefore
 * repeat exactly. The picking helpers take no generator here, so their tests check only what holds
 * for any draw, such as size, range and distinctness. Upper limits of random ranges are exclusive
 * throughout.
 */
#include "kestrum/extensions/MathExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace Math = Kestrum::MathExtensions;
using Kestrum::Random;

// The range -3 to 4 holds seven values, -3 to 3. With 2000 draws a value missing from the set
// points to a wrong range rather than to bad luck.
TEST(RandomTest, IntegersCoverExactlyTheHalfOpenRange) {
    Random random(12345);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Next(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u);

    for (int i = 0; i < 200; ++i) {
        const int value = random.Next(5);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 5);
    }
}

TEST(RandomTest, ExtremeAndEmptyRanges) {
    Random random(99);
    EXPECT_EQ(random.Next(1), 0);
    EXPECT_EQ(random.Next(0), 0);
    // An empty or reversed range yields its lower bound instead of failing.
    EXPECT_EQ(random.Next(7, 7), 7);
    EXPECT_EQ(random.Next(7, 3), 7);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        // This range is 2^32 - 1 wide, which does not fit in an int. Both signs must turn up,
        // which a width that overflowed could prevent.
        const int value = random.Next(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
        sawNegative |= value < 0;
        sawPositive |= value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, DoublesLieInUnitInterval) {
    Random random(1);
    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const double value = random.NextDouble();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        sum += value;
    }
    // The mean of 10000 uniform draws has a standard deviation of about 0.003, so 0.02 leaves
    // ample room.
    EXPECT_NEAR(sum / 10000.0, 0.5, 0.02);
}

TEST(RandomTest, SameSeedRepeatsAndFreshGeneratorsDiffer) {
    Random first(42);
    Random second(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(first.Next(1000000), second.Next(1000000));

    std::vector<double> a;
    std::vector<double> b;
    // Generators made one right after the other must not share a seed, as they could if it came
    // from a coarse clock.
    Random freshA = Math::GetRandom();
    Random freshB = Math::GetRandom();
    for (int i = 0; i < 8; ++i) {
        a.push_back(freshA.NextDouble());
        b.push_back(freshB.NextDouble());
    }
    EXPECT_NE(a, b);
}

// NaN fails ordinary comparisons and would slip through a plain clamp. Here it ranks below the
// lower bound and so becomes that bound. The lower bound is tested first, which settles reversed
// bounds: with 5 and 2, the value 3 is below 5 and gives 5, while 6 gives 2.
TEST(MathExtensionsTest, ClampOrdersNaNBeforeEveryNumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float val, lower, upper, expected;
    };
    for (const Case& c : {Case{-1, 0, 10, 0}, Case{0, 0, 10, 0}, Case{5, 0, 10, 5}, Case{10, 0, 10, 10},
                          Case{11, 0, 10, 10}, Case{nan, 0, 10, 0}, Case{nan, -5, 10, -5},
                          // reversed bounds: below lower gives lower, everything else upper
                          Case{1, 5, 2, 5}, Case{3, 5, 2, 5}, Case{6, 5, 2, 2}}) {
        EXPECT_EQ(Math::Clamp(c.val, c.lower, c.upper), c.expected) << c.val << " in " << c.lower << ".." << c.upper;
    }
    EXPECT_EQ(Math::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Math::Clamp(std::string("m"), "a", "k"), "k");
    EXPECT_TRUE(Math::IsWithin(3, 3, 5));
    EXPECT_FALSE(Math::IsWithin(6, 3, 5));
}

// The eighths are exact in binary and give true ties at a hundredfold, 12.5 and 37.5. By contrast,
// 1.234 and 1.236 simply go to the nearer hundredth.
TEST(MathExtensionsTest, RoundSendsHalfHundredthsToEven) {
    struct Case {
        float in, expected;
    };
    for (const Case& c : {Case{0.125f, 0.12f}, Case{0.375f, 0.38f}, Case{-0.125f, -0.12f}, Case{1.234f, 1.23f},
                          Case{1.236f, 1.24f}, Case{2.0f, 2.0f}}) {
        EXPECT_FLOAT_EQ(Math::Round(c.in), c.expected) << c.in;
    }
    EXPECT_EQ(Math::RoundHalfToEven(2.5f), 2.0f);
    EXPECT_EQ(Math::RoundHalfToEven(3.5f), 4.0f);
    EXPECT_EQ(Math::RoundHalfToEven(-2.5f), -2.0f);
}

// Minutes carry no leading zero, seconds have two digits. 3725 seconds are one hour and 125
// seconds; the hour is dropped and 2:05 remains.
TEST(MathExtensionsTest, SecToStringDropsWholeHours) {
    struct Case {
        int sec;
        const char* expected;
    };
    for (const Case& c : {Case{0, "0:00"}, Case{59, "0:59"}, Case{65, "1:05"}, Case{600, "10:00"},
                          Case{3599, "59:59"}, Case{3600, "0:00"}, Case{3725, "2:05"}}) {
        EXPECT_EQ(Math::SecToString(c.sec), c.expected) << c.sec;
    }
}

// The offset is added in degrees before the result is wrapped: 90 + 450 = 540 reads as 180, and 90
// - 200 = -110 as 250.
TEST(MathExtensionsTest, AnglesAreInDegreesWithinOneTurn) {
    struct Case {
        float x, y, offset, expected;
    };
    for (const Case& c : {Case{1, 0, 0, 0}, Case{0, 1, 0, 90}, Case{-1, 0, 0, 180}, Case{0, -1, 0, 270},
                          Case{0, 1, 450, 180}, Case{0, 1, -200, 250}}) {
        EXPECT_NEAR(Math::AngleBetween(c.x, c.y, c.offset), c.expected, 1e-4) << c.x << "," << c.y << "+" << c.offset;
    }

    EXPECT_NEAR(Math::AngleBetweenPoints({1, 1}, {2, 2}), 45.0f, 1e-4);
    EXPECT_NEAR(Math::AngleBetweenPoints({0, 0}, {0, -3}), 270.0f, 1e-4);
    // The angle is a tiny negative number, and adding 360 to it in float rounds to exactly 360.
    // The result must still stay below a full turn.
    const float almostFull = Math::AngleBetweenPoints({0, 0}, {1, -1e-9f});
    EXPECT_GE(almostFull, 0.0f);
    EXPECT_LT(almostFull, 360.0f);

    // The angle is wrapped into one turn before it is clamped. So 370 becomes 10 and lies within
    // the bounds, whereas clamping first would give 30.
    EXPECT_FLOAT_EQ(Math::ClampAngle(-30, 0, 360), 330);
    EXPECT_FLOAT_EQ(Math::ClampAngle(400, 0, 30), 30);
    EXPECT_FLOAT_EQ(Math::ClampAngle(370, 0, 30), 10);
}

TEST(MathExtensionsTest, NearestPointPrefersTheEarliestOnATie) {
    const std::vector<float> floats{3.0f, 1.0f, 5.0f, 2.0f};
    EXPECT_EQ(Math::GetNearestPointf(4.0f, floats), 3.0f);
    EXPECT_EQ(Math::GetNearestPointf(1.9f, floats), 2.0f);
    const std::vector<int> ints{10, -10, 12, 7};
    EXPECT_EQ(Math::GetNearestPointi(1, ints), 7);
    EXPECT_EQ(Math::GetNearestPointi(0, std::vector<int>{10, -10, 12}), 10);
    EXPECT_EQ(Math::GetNearestPointi(0, std::vector<int>{-10, 10}), -10);
    // The distance from INT_MIN to INT_MAX is 2^32 - 1. In 32-bit arithmetic it would wrap to -1
    // and make the farthest point look nearest.
    EXPECT_EQ(Math::GetNearestPointi(INT_MIN, std::vector<int>{INT_MAX, -10}), -10);
}

TEST(MathExtensionsTest, RandomValuesAllowRepeats) {
    const std::vector<int> values = Math::GetRandomValue(2, 4, 50);
    ASSERT_EQ(values.size(), 50u);
    for (int value : values) EXPECT_TRUE(value == 2 || value == 3);
    EXPECT_TRUE(Math::GetRandomValue(0, 10, 0).empty());
}

TEST(MathExtensionsTest, UniqueRandomValuesAreDistinctAndRespectTheExceptions) {
    std::vector<int> all = Math::GetUniqueRandomValue(0, 10, 20);  // count clamped to 10
    ASSERT_EQ(all.size(), 10u);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    const std::vector<int> exception{1, 3, 5};
    // Of 0 to 6 only four values are left after the exceptions, and four are asked for, so the
    // sorted result is fixed although the draw is random.
    std::vector<int> rest = Math::GetUniqueRandomValue(0, 7, 4, exception);
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, (std::vector<int>{0, 2, 4, 6}));

    // The count is clamped against max itself, not against the width of the range.
    EXPECT_EQ(Math::GetUniqueRandomValue(-10, 3, 8).size(), 3u);
    EXPECT_TRUE(Math::GetUniqueRandomValue(0, 5, -2).empty());
    // Too few values to choose from: the ones there are, instead of never returning.
    EXPECT_EQ(Math::GetUniqueRandomValue(5, 8, 5).size(), 3u);
}

// The range 1 to 3 offers only the values 1 and 2 for five slots. Their order is random, hence the
// comparison as a set, and the unused slots at the end hold 0.
TEST(MathExtensionsTest, UniqueRandomArrayPadsWithZeros) {
    const std::vector<int> slots = Math::GetUniqueRandomValueArr(1, 3, 5);
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(std::set<int>(slots.begin(), slots.begin() + 2), (std::set<int>{1, 2}));
    EXPECT_EQ(slots[2], 0);
    EXPECT_EQ(slots[3], 0);
    EXPECT_EQ(slots[4], 0);
}
