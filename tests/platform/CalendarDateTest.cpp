// Calendar days: reading YYYY-MM-DD, counting days across leap years and eras, the short label.
#include <gtest/gtest.h>

#include "platform/core/CalendarDate.h"

namespace {

using Platform::CalendarDate;

// The form is strict: ten characters, digits with leading zeros, hyphens and no trailing space.
// "+026" has the right width but is refused for its sign, which a lenient number parser would
// take. 1900 was no leap year, 2000 was, and the year 0000 is out of range.
TEST(CalendarDateTest, ReadsOnlyDaysOfTheCalendarWrittenInFull) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"2026-12-25", true},  {"2028-02-29", true},  {"2000-02-29", true},  {"0001-01-01", true},
        {"9999-12-31", true},  {"2026-02-29", false}, {"1900-02-29", false}, {"2026-13-01", false},
        {"2026-00-10", false}, {"2026-04-31", false}, {"0000-01-01", false}, {"2026-1-5", false},
        {"2026/12/25", false}, {"2026-12-25 ", false}, {"+026-12-25", false}, {"", false},
    };
    for (const auto& c : cases) {
        const auto date = Platform::ParseIsoDate(c.text);
        EXPECT_EQ(date.has_value(), c.valid) << c.text;
        if (date) {
            EXPECT_EQ(date->ToIso(), c.text);
        }
    }
}

TEST(CalendarDateTest, DayNumbersCountEveryDayOnceAcrossLeapYearsAndCenturies) {
    EXPECT_EQ(CalendarDate(1970, 1, 1).DayNumber(), 0);
    EXPECT_EQ(CalendarDate(1969, 12, 31).DayNumber(), -1);
    // From 1970 to the start of 2026 there are 56 years with 14 leap days, 56 * 365 + 14 = 20454.
    // December 25 is 358 days after January 1, which gives 20812.
    EXPECT_EQ(CalendarDate(2026, 12, 25).DayNumber(), 20812);
    EXPECT_EQ(CalendarDate(2028, 3, 1).DayNumber() - CalendarDate(2028, 2, 28).DayNumber(), 2) << "a leap day between";
    EXPECT_EQ(CalendarDate(2100, 3, 1).DayNumber() - CalendarDate(2100, 2, 28).DayNumber(), 1) << "2100 is no leap year";
    // Every day from 1599 to 2401 follows the one before, and comes back from its number.
    CalendarDate previous = CalendarDate::FromDayNumber(CalendarDate(1599, 1, 1).DayNumber() - 1);
    // The range takes in 1600, 2000 and 2400, which are leap years, and the six centuries between
    // them that are not. It also runs through the negative day numbers before 1970.
    for (long long n = CalendarDate(1599, 1, 1).DayNumber(); n <= CalendarDate(2401, 12, 31).DayNumber(); ++n) {
        const CalendarDate day = CalendarDate::FromDayNumber(n);
        ASSERT_TRUE(day.IsValid()) << n;
        ASSERT_EQ(day.DayNumber(), n) << day.ToIso();
        // A day that came up twice or out of order would fail here, even if its number converted
        // back correctly.
        ASSERT_LT(previous, day) << day.ToIso();
        previous = day;
    }
}

TEST(CalendarDateTest, TheShortLabelIsTheMonthAndTheDay) {
    EXPECT_EQ(CalendarDate(2026, 12, 25).ShortLabel(), "Dec 25");
    EXPECT_EQ(CalendarDate(2027, 1, 3).ShortLabel(), "Jan 3");
}

// The result depends on the clock of the machine, so no more than its validity can be checked.
TEST(CalendarDateTest, TodayIsADayOfTheCalendar) { EXPECT_TRUE(Platform::LocalToday().IsValid()); }

}  // namespace
