/*
 * Checks the easing curves by number, by function and at their limits. Known points at 0, 0.25,
 * 0.5 and 1 first tie each stored number to its curve; a comparison with the family functions at
 * other times then catches mix-ups those points cannot show. The remaining tests cover numbers
 * without a curve, times outside 0 to 1, the pinned ends of the exponential curves, the float
 * comparison and the overshoot constants. The tests share no state, just two small helpers and a
 * rounding tolerance, so they can run in any order.
 */
#include "kestrum/tween/core/CEasings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using Kestrum::Tween::Approximately;
using Kestrum::Tween::Back;
using Kestrum::Tween::Bounce;
using Kestrum::Tween::CEasings;
using Kestrum::Tween::Circular;
using Kestrum::Tween::Cubic;
using Kestrum::Tween::Easing;
using Kestrum::Tween::Exponential;
using Kestrum::Tween::Quadratic;
using Kestrum::Tween::Quartic;
using Kestrum::Tween::Quintic;

namespace {

// Room for single-precision rounding in the formulas; the expected numbers are exact or 8-digit.
constexpr float kRounding = 1e-6f;

// Casts without a range check, so the tests can also send numbers that name no curve.
float Ease(float t, int storedNumber) { return CEasings::GetEasing(t, static_cast<Easing>(storedNumber)); }

// NaN from a circular curve counts as equal to NaN from the same curve.
bool SameResult(float a, float b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

}  // namespace

TEST(EasingTest, EveryStoredNumberGivesItsCurveAtZeroQuarterHalfAndOne) {
    struct Row {
        Easing easing;
        float atQuarter;
        float atHalf;
        // True for Linear and the three exponential curves, whose ends are compared exactly. An
        // exponential formula alone gives 2^-10 at time 0, not 0, so its ends have to be set apart
        // from the curve; the other curves may miss theirs by rounding.
        bool exactEnds;
    };
    // Row i is stored number i. 0.25 takes the first branch of each InOut; 0.5 (2k = 1) the second.
    const Row rows[] = {
        {Easing::Linear, 0.25f, 0.5f, true},
        {Easing::InQuad, 0.0625f, 0.25f, false},
        {Easing::OutQuad, 0.4375f, 0.75f, false},
        {Easing::InOutQuad, 0.125f, 0.5f, false},
        {Easing::InCubic, 0.015625f, 0.125f, false},
        {Easing::OutCubic, 0.578125f, 0.875f, false},
        {Easing::InOutCubic, 0.0625f, 0.5f, false},
        {Easing::InQuart, 0.00390625f, 0.0625f, false},
        {Easing::OutQuart, 0.68359375f, 0.9375f, false},
        {Easing::InOutQuart, 0.03125f, 0.5f, false},
        {Easing::InExpo, 0.0055242717f, 0.03125f, true},
        {Easing::OutExpo, 0.8232233f, 0.96875f, true},
        {Easing::InOutExpo, 0.015625f, 0.5f, true},
        {Easing::InCirc, 0.031754163f, 0.1339746f, false},
        {Easing::OutCirc, 0.6614378f, 0.8660254f, false},
        {Easing::InOutCirc, 0.0669873f, 0.5f, false},
        {Easing::InQuint, 0.0009765625f, 0.03125f, false},
        {Easing::OutQuint, 0.7626953f, 0.96875f, false},
        {Easing::InOutQuint, 0.015625f, 0.5f, false},
        {Easing::InBounce, 0.02734375f, 0.234375f, false},
        {Easing::OutBounce, 0.47265625f, 0.765625f, false},
        {Easing::InOutBounce, 0.1171875f, 0.5f, false},
        {Easing::InBack, -0.06413656f, -0.0876975f, false},
        {Easing::OutBack, 0.8174097f, 1.0876975f, false},
        {Easing::InOutBack, -0.09968184f, 0.5f, false},
    };
    // Stops the test before the loop below could read past the table, and fails when a row is
    // added or removed without the loop being changed to match.
    ASSERT_EQ(std::size(rows), 25u);

    for (int number = 0; number < 25; ++number) {
        const Row& row = rows[number];
        SCOPED_TRACE(testing::Message() << "stored number " << number);
        // Pins the enumerator's value. A new curve put in the middle of the enum would shift all
        // later numbers, and settings stored as numbers would then name other curves.
        EXPECT_EQ(static_cast<int>(row.easing), number);
        // Goes through the number, not row.easing. InExpo, for example, is 2^(10 * (0.25 - 1)) =
        // 2^-7.5, about 0.0055243.
        EXPECT_NEAR(Ease(0.25f, number), row.atQuarter, kRounding);
        EXPECT_NEAR(Ease(0.5f, number), row.atHalf, kRounding);
        if (row.exactEnds) {
            EXPECT_EQ(Ease(0.0f, number), 0.0f);
            EXPECT_EQ(Ease(1.0f, number), 1.0f);
        } else {
            EXPECT_NEAR(Ease(0.0f, number), 0.0f, kRounding);
            EXPECT_NEAR(Ease(1.0f, number), 1.0f, kRounding);
        }
    }
}

TEST(EasingTest, SelectorGivesExactlyWhatTheFamilyFunctionGives) {
    struct Row {
        Easing easing;
        // A plain function pointer, so the family functions must stay static and take and return a
        // float.
        float (*curve)(float);
    };
    // Catches curves whose numbers were swapped where the hand-worked points coincide
    // (InOutExpo and InOutQuint agree at 0, 0.25, 0.5, 0.75 and 1).
    const Row rows[] = {
        {Easing::InQuad, Quadratic::In},      {Easing::OutQuad, Quadratic::Out},
        {Easing::InOutQuad, Quadratic::InOut}, {Easing::InCubic, Cubic::In},
        {Easing::OutCubic, Cubic::Out},        {Easing::InOutCubic, Cubic::InOut},
        {Easing::InQuart, Quartic::In},        {Easing::OutQuart, Quartic::Out},
        {Easing::InOutQuart, Quartic::InOut},  {Easing::InExpo, Exponential::In},
        {Easing::OutExpo, Exponential::Out},   {Easing::InOutExpo, Exponential::InOut},
        {Easing::InCirc, Circular::In},        {Easing::OutCirc, Circular::Out},
        {Easing::InOutCirc, Circular::InOut},  {Easing::InQuint, Quintic::In},
        {Easing::OutQuint, Quintic::Out},      {Easing::InOutQuint, Quintic::InOut},
        {Easing::InBounce, Bounce::In},        {Easing::OutBounce, Bounce::Out},
        {Easing::InOutBounce, Bounce::InOut},  {Easing::InBack, Back::In},
        {Easing::OutBack, Back::Out},          {Easing::InOutBack, Back::InOut},
    };
    for (const Row& row : rows) {
        // Times away from the shared points: at 0.1 InOutExpo gives about 0.00195 and InOutQuint
        // 0.00016. The two times outside 0 to 1 reach the circular curves' NaN, as InCirc at 1.5
        // takes the root of 1 - 2.25.
        for (float t : {-0.5f, 0.1f, 0.3f, 0.45f, 0.6f, 0.8f, 0.95f, 1.5f}) {
            const float selected = CEasings::GetEasing(t, row.easing);
            EXPECT_TRUE(SameResult(selected, row.curve(t)))
                << "easing " << static_cast<int>(row.easing) << " at " << t << " gave " << selected;
        }
    }
}

TEST(EasingTest, NumbersNamingNoCurveGiveTimeBackUnchanged) {
    // The curves end at 24, so 25 and -1 are the nearest numbers on either side; the extremes
    // would expose a table lookup without a bounds check.
    for (int number : {25, -1, 100, INT_MAX, INT_MIN}) {
        for (float t : {-0.5f, 0.0f, 0.3f, 1.0f, 2.5f}) {
            // Falls back to linear with no clamping: 2.5 comes back as 2.5, not 1.
            EXPECT_EQ(Ease(t, number), t) << "number " << number << " at " << t;
        }
    }
    EXPECT_TRUE(std::isnan(Ease(std::numeric_limits<float>::quiet_NaN(), 25)));
}

TEST(EasingTest, CurvesEvaluateOutsideUnitRangeWithoutClamping) {
    EXPECT_EQ(CEasings::GetEasing(-1.0f, Easing::Linear), -1.0f);
    EXPECT_EQ(CEasings::GetEasing(2.0f, Easing::InQuad), 4.0f);
    EXPECT_EQ(CEasings::GetEasing(-1.0f, Easing::InCubic), -1.0f);
    // 2^(10 * (2 - 1)) = 1024. The pin at the end holds near 1 and not for everything above it.
    EXPECT_EQ(CEasings::GetEasing(2.0f, Easing::InExpo), 1024.0f);
    EXPECT_FLOAT_EQ(CEasings::GetEasing(2.0f, Easing::OutQuad), 0.0f);

    // The square root of a negative number: no value is invented for out-of-range inputs.
    for (Easing circular : {Easing::InCirc, Easing::OutCirc, Easing::InOutCirc}) {
        // Far enough out for all three: InOutCirc at 2.5 works with 2 * 2.5 - 2 = 3 and takes the
        // root of 1 - 9. At 1.5 OutCirc would still have a value.
        for (float t : {-1.5f, 2.5f}) {
            EXPECT_TRUE(std::isnan(CEasings::GetEasing(t, circular)))
                << "easing " << static_cast<int>(circular) << " at " << t;
        }
    }
}

TEST(EasingTest, ExponentialEndsArePinnedOnlyWhenPracticallyAtTheEnd) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    // The smallest positive float counts as 0, so the result is a true 0 rather than 2^-10.
    EXPECT_EQ(Exponential::In(tiny), 0.0f);
    EXPECT_EQ(Exponential::In(-0.0f), 0.0f);
    EXPECT_EQ(Exponential::InOut(tiny), 0.0f);
    // Half a millionth below 1 lies within a relative tolerance of a millionth; 0.99999, ten
    // millionths below, does not and follows the curve.
    EXPECT_EQ(Exponential::Out(0.9999995f), 1.0f);
    EXPECT_EQ(Exponential::InOut(0.9999995f), 1.0f);

    // A millionth away from 0 is a real input and follows the curve (about 2^-10).
    EXPECT_NEAR(Exponential::In(1e-6f), 0.0009765625f, 1e-7f);
    EXPECT_NEAR(Exponential::Out(0.99999f), 0.99902344f, 1e-6f);
    // The tolerance above is narrow, but this states the point outright: the end is not pinned
    // yet.
    EXPECT_LT(Exponential::Out(0.99999f), 1.0f);
}

// The cases fit a difference strictly below the larger of a millionth of the bigger value and 8
// times the smallest float. Near 0 the relative part vanishes, so 1e-40 already counts as
// different from 0, while 1e6 and 1e6 + 0.5 count as equal.
TEST(EasingTest, ApproximatelyUsesRelativeToleranceWithTinyFloorNearZero) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float a;
        float b;
        bool expected;
    };
    const Case cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, std::nextafter(1.0f, 2.0f), true},
        {1.0f, 1.00001f, false},
        {1e6f, 1e6f + 0.5f, true},  // a millionth of a million is 1
        {1e6f, 1e6f + 2.0f, false},
        {0.0f, 7.0f * tiny, true},
        {0.0f, 8.0f * tiny, false},  // the floor itself is not below the floor
        {0.0f, 1e-40f, false},
        {-0.0f, 0.0f, true},
        {nan, nan, false},
        {0.0f, nan, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // Swapped arguments must give the same answer, so the tolerance cannot depend on the first
        // value alone. NaN fails either way round.
        EXPECT_EQ(Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
    }
}

TEST(EasingTest, BackOvershootConstants) {
    EXPECT_EQ(Back::s, 1.70158f);
    // Both sides are float products, so they can be compared exactly; the next line checks the
    // size of the result against a written-out number.
    EXPECT_EQ(Back::s2, 1.70158f * 1.525f);
    EXPECT_NEAR(Back::s2, 2.5949095f, kRounding);
}
