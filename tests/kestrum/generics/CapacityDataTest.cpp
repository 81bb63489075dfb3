#include "kestrum/generics/CapacityData.h"

#include <gtest/gtest.h>

using Kestrum::CapacityData;

TEST(CapacityDataTest, FillsToCapacityAndResetsToZero) {
    CapacityData counter(3);
    EXPECT_FALSE(counter.IsAny());
    EXPECT_TRUE(counter.Add());
    EXPECT_TRUE(counter.IsAny());
    EXPECT_TRUE(counter.Add());
    EXPECT_TRUE(counter.Add());
    EXPECT_TRUE(counter.IsFull());
    EXPECT_FALSE(counter.Add());
    EXPECT_EQ(counter.Cur(), 3);
    counter.Reset();
    EXPECT_EQ(counter.Cur(), 0);
}

TEST(CapacityDataTest, ResetReturnsToTheStartingCount) {
    CapacityData counter(5, 2);
    counter.Add();
    counter.Add();
    counter.Remove();
    counter.Reset();
    EXPECT_EQ(counter.Cur(), 2);
    EXPECT_EQ(counter.Max(), 5);
}

TEST(CapacityDataTest, RemoveStopsAtZeroAndRepairsNegativeCounts) {
    struct Case {
        int cur;
        bool removed;
        int after;
    };
    for (const Case& c : {Case{2, true, 1}, Case{1, true, 0}, Case{0, false, 0}, Case{-3, false, 0}}) {
        CapacityData counter(5);
        counter.SetCur(c.cur);
        EXPECT_EQ(counter.Remove(), c.removed) << "cur " << c.cur;
        EXPECT_EQ(counter.Cur(), c.after) << "cur " << c.cur;
    }
}

TEST(CapacityDataTest, CountAboveCapacityIsNeverFull) {
    CapacityData counter(3);
    counter.SetCur(4);
    EXPECT_FALSE(counter.IsFull());
    EXPECT_TRUE(counter.Add());
    EXPECT_EQ(counter.Cur(), 5);

    counter.SetMax(5);  // a lowered or raised capacity applies at once
    EXPECT_TRUE(counter.IsFull());
    EXPECT_FALSE(counter.Add());
}

TEST(CapacityDataTest, ContinuingFromStartsAtTheOthersCurrentCount) {
    CapacityData original(5, 1);
    original.Add();
    original.Add();

    CapacityData continued = CapacityData::ContinuingFrom(original);
    EXPECT_EQ(continued.Max(), 5);
    EXPECT_EQ(continued.Cur(), 3);
    continued.Add();
    continued.Reset();
    EXPECT_EQ(continued.Cur(), 3);

    CapacityData copy = original;  // a plain copy keeps where it resets to
    copy.Reset();
    EXPECT_EQ(copy.Cur(), 1);
}
