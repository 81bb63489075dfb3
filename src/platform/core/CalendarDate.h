// A day of the proleptic Gregorian calendar, and the device's local date today.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the month's length

    CalendarDate() = default;
    CalendarDate(int y, int m, int d) : year(y), month(m), day(d) {}
    auto operator<=>(const CalendarDate&) const = default;

    // Days since 1970-01-01 (negative before it).
    long long DayNumber() const;
    static CalendarDate FromDayNumber(long long days);
    // As YYYY-MM-DD.
    std::string ToIso() const;
    // The month's short English name and the day, as "Dec 25".
    std::string ShortLabel() const;
    bool IsValid() const;
};

// A date written as YYYY-MM-DD (four-digit year from 0001 to 9999, two-digit month and day), or
// none when the text is not one or names no day of the calendar (2026-02-29).
std::optional<CalendarDate> ParseIsoDate(std::string_view text);

// Today in the device's time zone, from the system clock.
CalendarDate LocalToday();

}  // namespace Platform
