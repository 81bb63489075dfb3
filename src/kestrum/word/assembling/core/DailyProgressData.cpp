/*
 * Decides what completing a day's puzzle does to the saved record, and mends a record that breaks
 * the rules. The last completed day is stored as text and parsed again by each method, and payment
 * and streak both follow from comparing it with the day passed in. Nothing here reads the clock,
 * so the caller chooses the day. Repair belongs after loading, before the other methods rely on
 * the numbers.
 */
#include "kestrum/word/assembling/core/DailyProgressData.h"

#include <algorithm>
#include <limits>

namespace Kestrum::Word::Assembling {

namespace {

// Gives no value when the text does not parse as a date, which the rules treat as no day completed
// yet.
std::optional<Platform::CalendarDate> LastCompleted(const DailyProgressData& data) {
    return Platform::ParseIsoDate(data.LastCompleted);
}

}  // namespace

bool DailyRules::Pays(const DailyProgressData& data, const Platform::CalendarDate& day) {
    const auto last = LastCompleted(data);
    return !last || *last < day;
}

bool DailyRules::IsDone(const DailyProgressData& data, const Platform::CalendarDate& day) {
    const auto last = LastCompleted(data);
    return last && *last == day;
}

// With a streak of 4 last extended on 10 March, the 10th and 11th give 4 and the 12th gives 0. An
// earlier day makes the difference negative and also keeps the 4. The record is not changed; a
// broken streak is only overwritten by the next Complete.
int DailyRules::StreakOn(const DailyProgressData& data, const Platform::CalendarDate& day) {
    const auto last = LastCompleted(data);
    if (!last) return 0;
    return day.DayNumber() - last->DayNumber() <= 1 ? data.Streak : 0;
}

// The two early returns come before any write, so a repeated or earlier day leaves the record
// untouched. The coins are only reported in the result; no balance is changed here.
DailyResult DailyRules::Complete(DailyProgressData& data, const Platform::CalendarDate& day) {
    const auto last = LastCompleted(data);
    if (last && day < *last) return {DailyCompletion::ClockBehind, 0, data.Streak};
    if (last && day == *last) return {DailyCompletion::AgainToday, 0, data.Streak};
    // Day numbers make month ends plain: 31 March to 1 April is a difference of 1 and extends the
    // streak.
    const bool dayAfter = last && day.DayNumber() == last->DayNumber() + 1;
    data.Streak = dayAfter ? data.Streak + 1 : 1;
    data.BestStreak = std::max(data.BestStreak, data.Streak);
    data.LastCompleted = day.ToIso();
    return {DailyCompletion::FirstToday, kCoins, data.Streak};
}

// The order matters: the date is settled first, because it bounds the streak, and the mended
// streak is then the lower bound of the best one.
std::vector<std::string> DailyRules::Repair(DailyProgressData& data) {
    std::vector<std::string> repairs;
    if (!data.LastCompleted.empty() && !LastCompleted(data)) {
        repairs.push_back("the last completed day \"" + data.LastCompleted + "\" is not a date, so the streak starts afresh");
        data.LastCompleted.clear();
        // Zeroing the streak here keeps the next check from reporting the same damage a second
        // time. The best streak is kept.
        data.Streak = 0;
    }
    // A completed day is a streak of at least one, and of no more days than the calendar has up
    // to it; without one there is no streak.
    const auto last = LastCompleted(data);
    // Both ends count, hence the + 1: a last day of 0001-01-03 allows a streak of at most 3.
    const long long days = last ? last->DayNumber() - Platform::CalendarDate(1, 1, 1).DayNumber() + 1 : 0;
    const int streak = last ? static_cast<int>(std::clamp<long long>(data.Streak, 1, days)) : 0;
    if (streak != data.Streak) {
        repairs.push_back("the streak " + std::to_string(data.Streak) + " does not fit the last completed day, so it is " +
                          std::to_string(streak));
        data.Streak = streak;
    }
    // The best streak ends on a completed day too, so the same bound holds for it.
    const long long most = last ? days : std::numeric_limits<int>::max();
    // A streak of 5 with a best of 3 raises the best to 5. Without a completed day the streak is
    // 0, so only a negative best is changed.
    const int best = static_cast<int>(std::clamp<long long>(data.BestStreak, data.Streak, most));
    if (best != data.BestStreak) {
        repairs.push_back("the best streak " + std::to_string(data.BestStreak) + " does not fit the streak and the last "
                          "completed day, so it is " + std::to_string(best));
        data.BestStreak = best;
    }
    if (!data.PuzzleDate.empty() && !Platform::ParseIsoDate(data.PuzzleDate)) {
        repairs.push_back("the puzzle in play has no date, so it is dropped");
        data.PuzzleDate.clear();
        data.Puzzle = SubLevelProgressData();
    }
    return repairs;
}

}  // namespace Kestrum::Word::Assembling
