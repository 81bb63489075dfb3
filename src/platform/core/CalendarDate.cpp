/*
 * Converts calendar dates to and from day numbers and text, and reads today's date from the system
 * clock. DayNumber and FromDayNumber undo each other, so they must keep the same March-based year
 * and the same offset. The constructors check nothing; ParseIsoDate returns only dates that pass
 * IsValid.
 */
#include "platform/core/CalendarDate.h"

#include <cstdio>
#include <ctime>

namespace Platform {

namespace {

// 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool CalendarDate::IsValid() const {
    // The month is tested before DaysInMonth uses it as a table index.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// The civil-from-days conversion in whole 400-year eras of 146097 days, which repeat exactly;
// the year is counted from March, so that a leap day is the last day of its year.
long long CalendarDate::DayNumber() const {
    const long long y = month <= 2 ? year - 1 : year;
    // Division truncates toward zero, so negative years are shifted first: -1 gives era -1 and
    // year 399 of it.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    // Gives the days before each month counted from March: 0, 31 for April, 61 for May.
    const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1970-01-01 has era 4 and dayOfEra 135080; 584388 + 135080 - 719468 is 0.
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate CalendarDate::FromDayNumber(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing. On the era's last day, 146096, the final term keeps
    // the result at 399 instead of 400.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}

std::string CalendarDate::ToIso() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string CalendarDate::ShortLabel() const {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Guards the table index; the day is not checked.
    if (month < 1 || month > 12) return ToIso();
    return std::string(kMonths[month - 1]) + " " + std::to_string(day);
}

std::optional<CalendarDate> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            // The -1 makes IsValid fail, as each field must be at least 1.
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const CalendarDate date(number(0, 4), number(5, 2), number(8, 2));
    if (!date.IsValid()) return std::nullopt;
    return date;
}

CalendarDate LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace Platform
