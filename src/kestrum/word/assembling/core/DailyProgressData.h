// The daily puzzle's saved state ("dailydata.txt") and its rules: the coins paid the first time a
// day's puzzle is completed, and the streak of consecutive days.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "kestrum/word/assembling/core/ProgressData.h"
#include "platform/core/CalendarDate.h"
#include "platform/serialization/JsonRecord.h"

namespace Kestrum::Word::Assembling {

struct DailyProgressData {
    static constexpr int kVersion = 1;

    int Version = kVersion;
    // The last day (YYYY-MM-DD) whose puzzle was completed, which is also the last day paid: a
    // day pays once, when its puzzle is first completed. Empty before the first.
    std::string LastCompleted;
    int Streak = 0;      // consecutive days up to LastCompleted
    int BestStreak = 0;  // the longest streak so far
    // The puzzle in play and the day it belongs to, so that a run that ends in the middle of it
    // (or a replay of a finished one) goes on from where it was; empty Date when there is none.
    std::string PuzzleDate;
    SubLevelProgressData Puzzle;

    bool operator==(const DailyProgressData&) const = default;
};

constexpr auto JsonFields(const DailyProgressData*) {
    return std::tuple{Platform::JsonField("Version", &DailyProgressData::Version),
                      Platform::JsonField("LastCompleted", &DailyProgressData::LastCompleted),
                      Platform::JsonField("Streak", &DailyProgressData::Streak),
                      Platform::JsonField("BestStreak", &DailyProgressData::BestStreak),
                      Platform::JsonField("PuzzleDate", &DailyProgressData::PuzzleDate),
                      Platform::JsonField("Puzzle", &DailyProgressData::Puzzle)};
}

// What completing a day's puzzle did.
enum class DailyCompletion {
    FirstToday,   // the day's first completion: paid, and the streak moved on
    AgainToday,   // completed before on this day: nothing paid, nothing changed
    ClockBehind,  // the day is before the last completed one (the clock was set back): nothing paid or changed
};

struct DailyResult {
    DailyCompletion Kind = DailyCompletion::FirstToday;
    int Coins = 0;   // paid for this completion
    int Streak = 0;  // the streak after it

    bool operator==(const DailyResult&) const = default;
};

class DailyRules {
public:
    // Coins for a day's first completion.
    static constexpr int kCoins = 25;

    // Records the completion of day's puzzle: a day after the last completed one adds one to the
    // streak, a later day starts it again at 1, the same day or an earlier one changes nothing.
    static DailyResult Complete(DailyProgressData& data, const Platform::CalendarDate& day);
    // Whether completing the day's puzzle would pay: the day is after the last completed one.
    static bool Pays(const DailyProgressData& data, const Platform::CalendarDate& day);
    static bool IsDone(const DailyProgressData& data, const Platform::CalendarDate& day);
    // The streak as it stands on the day: the saved one while it can still go on (the last
    // completion was that day or the day before, or the clock is behind it), else 0.
    static int StreakOn(const DailyProgressData& data, const Platform::CalendarDate& day);
    // Brings a loaded record within what the rules can have written; what it changed, one
    // phrase each (empty when nothing).
    static std::vector<std::string> Repair(DailyProgressData& data);
};

}  // namespace Kestrum::Word::Assembling
