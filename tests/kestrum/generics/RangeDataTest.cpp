#include "kestrum/generics/RangeData.h"
#include "kestrum/generics/TimeData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using Kestrum::RangeData;
using Kestrum::TimeData;

TEST(RangeDataTest, ReversedRangeCollapsesToItsLowerEnd) {
    RangeData range(5.0f, 2.0f);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(range.GetRand(), 5.0f);
    EXPECT_EQ(range.m_min, 5.0f);
    EXPECT_EQ(range.m_max, 5.0f);
    EXPECT_TRUE(range.m_hasClamped);
}

TEST(RangeDataTest, DrawsStayInsideZeroToThousandSeconds) {
    RangeData range(-1.0f, 2000.0f);
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (int i = 0; i < 500; ++i) {
        const float value = range.GetRand();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_EQ(range.m_min, 0.0f);
    EXPECT_EQ(range.m_max, 1000.0f);
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1000.0f);
    EXPECT_LT(lowest, 100.0f);  // 500 uniform draws spread across the range
    EXPECT_GT(highest, 900.0f);
}

TEST(RangeDataTest, SingleValueRangesGiveTheirClampedValue) {
    struct Case {
        RangeData range;
        float expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Case c : {Case{RangeData(-3.0f), 0.0f}, Case{RangeData(1500.0f), 1000.0f}, Case{RangeData(0.4f), 0.4f},
                   Case{RangeData(nan, 0.0f), 0.0f}, Case{RangeData(100.0f, 100.00001f), 100.00001f}}) {
        EXPECT_EQ(c.range.GetRand(), c.expected) << c.range.m_min << ".." << c.range.m_max;
    }
}

TEST(RangeDataTest, ClampsOnlyOnce) {
    RangeData range(-2.0f, 4.0f);
    range.Clamp();
    range.m_min = -5.0f;
    range.Clamp();
    EXPECT_EQ(range.m_min, -5.0f);

    Kestrum::Random random(7);
    RangeData narrow(1.0f, 1.5f);
    for (int i = 0; i < 50; ++i) {
        const float value = narrow.GetRand(random);
        EXPECT_GE(value, 1.0f);
        EXPECT_LE(value, 1.5f);
    }
}

TEST(TimeDataTest, ConstructorsFillDurationAndDelay) {
    RangeData clampedDelay(-1.0f, 3.0f);
    clampedDelay.Clamp();

    const TimeData durationOnly(2.0f);
    const TimeData durationAndDelay(2.0f, 0.5f);
    const TimeData fromRange(RangeData(1.0f, 3.0f));
    const TimeData fromRanges(RangeData(1.0f, 3.0f), clampedDelay);

    struct Case {
        const TimeData& data;
        float durationMin, durationMax, delayMin, delayMax;
        bool delayClamped;
    };
    for (const Case& c : {Case{durationOnly, 2, 2, 0, 0, false}, Case{durationAndDelay, 2, 2, 0.5f, 0.5f, false},
                          Case{fromRange, 1, 3, 0, 0, false}, Case{fromRanges, 1, 3, 0, 3, true}}) {
        EXPECT_EQ(c.data.m_duration.m_min, c.durationMin);
        EXPECT_EQ(c.data.m_duration.m_max, c.durationMax);
        EXPECT_FALSE(c.data.m_duration.m_hasClamped);
        EXPECT_EQ(c.data.m_delay.m_min, c.delayMin);
        EXPECT_EQ(c.data.m_delay.m_max, c.delayMax);
        EXPECT_EQ(c.data.m_delay.m_hasClamped, c.delayClamped);
    }
}
