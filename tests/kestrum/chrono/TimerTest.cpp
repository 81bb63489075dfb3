/*
 * Checks a timer that adds each step, scaled by its multiplier, to the elapsed time and reports
 * whether it is still within its maximum. Steps are mostly binary fractions, so sums that land
 * exactly on the maximum compare reliably.
 */
#include "kestrum/chrono/Timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Kestrum::Chrono::Timer;
using Kestrum::Chrono::TimerData;

// The third step brings the elapsed time to 0.375, which is 1.5 times the maximum and leaves
// -0.125 s. Neither value is clamped once the timer has run out.
TEST(TimerTest, RunsUntilItPassesMaxAndKeepsCountingAfterwards) {
    Timer timer(0.25f);
    EXPECT_TRUE(timer.UpdateTimer(0.125f));
    EXPECT_TRUE(timer.UpdateTimer(0.125f));  // exactly at Max is still running
    EXPECT_FALSE(timer.UpdateTimer(0.125f));
    EXPECT_FLOAT_EQ(timer.GetPercentage(), 1.5f);
    EXPECT_FLOAT_EQ(timer.GetDeltaTime(), -0.125f);

    EXPECT_FALSE(timer.UpdateTimer(0.125f));
    EXPECT_FLOAT_EQ(timer.GetPercentage(), 2.0f);
}

TEST(TimerTest, AddTimeGivesSecondsBackWithinZeroAndMax) {
    Timer timer(2);
    timer.UpdateTimer(1.5f);
    // Giving time back lowers the elapsed time: 1.5 - 1.0 = 0.5. The larger amounts below stop at
    // 0 and at the maximum.
    timer.AddTime(1.0f);
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 0.5f);
    timer.AddTime(10.0f);
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 0.0f);
    EXPECT_FLOAT_EQ(timer.GetDeltaTime(), 2.0f);
    timer.AddTime(-5.0f);  // taking time away stops at Max
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 2.0f);
}

TEST(TimerTest, ResetRestartsWithoutTouchingMaxOrMultiplier) {
    Timer timer(TimerData(1.0f, 3.0f));
    // The step counts threefold: 0.5 * 3 = 1.5, past the maximum of 1.
    EXPECT_FALSE(timer.UpdateTimer(0.5f));
    timer.Reset();
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 0.0f);
    EXPECT_FLOAT_EQ(timer.Data().Max, 1.0f);
    EXPECT_FLOAT_EQ(timer.Data().Multiplier, 3.0f);
    EXPECT_TRUE(timer.UpdateTimer(0.25f));
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 0.75f);
}

TEST(TimerTest, BuiltFromRecordRunsAtItsMultiplierAndOwnsItsCopy) {
    TimerData source(1.0f, 2.0f);
    source.Cur = 0.25f;
    Timer timer(source);
    source.Multiplier = 100.0f;
    source.Cur = 0.0f;

    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 0.25f);  // the elapsed seconds come along
    EXPECT_TRUE(timer.UpdateTimer(0.375f));           // 0.25 + 2 * 0.375 = 1.0
    EXPECT_FALSE(timer.UpdateTimer(0.01f));
    EXPECT_FLOAT_EQ(source.Cur, 0.0f);

    const TimerData copy(TimerData(4.0f, 0.5f));
    EXPECT_FLOAT_EQ(copy.Max, 4.0f);
    EXPECT_FLOAT_EQ(copy.Cur, 0.0f);
    EXPECT_FLOAT_EQ(copy.Multiplier, 0.5f);
}

// A comparison with NaN is false, so a NaN step or length reads as run out instead of running for
// ever.
TEST(TimerTest, ZeroLengthZeroStepAndNaN) {
    Timer zeroLength(0);
    EXPECT_TRUE(zeroLength.UpdateTimer(0.0f));  // a zero step expires nothing
    EXPECT_FALSE(zeroLength.UpdateTimer(0.001f));

    Timer stepIsNaN(0.1);
    EXPECT_FALSE(stepIsNaN.UpdateTimer(std::numeric_limits<float>::quiet_NaN()));

    Timer lengthIsNaN(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(lengthIsNaN.UpdateTimer(0.0f));
}
