// The pool of daily puzzles (the "dailydata" text resource), the rules it must keep, and which
// of its puzzles a calendar day plays.
//
// The day's puzzle depends on the local calendar date alone, so every player meets the same
// puzzle on the same date: it is the number of days from 2026-01-01 (the epoch, puzzle 0) to the
// date, taken modulo the pool's size, with dates before the epoch counting backwards from the
// pool's end (2025-12-31 plays the last puzzle).
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "kestrum/word/assembling/core/ContentData.h"
#include "kestrum/word/assembling/core/ContentValidator.h"
#include "platform/core/CalendarDate.h"
#include "platform/serialization/JsonRecord.h"

namespace Kestrum::Word::Assembling {

struct DailyPoolData {
    std::vector<SubLevelData> Puzzles;  // each in board order, as a sub-level's words

    DailyPoolData() = default;
    explicit DailyPoolData(std::vector<SubLevelData> puzzles) : Puzzles(std::move(puzzles)) {}
    bool operator==(const DailyPoolData&) const = default;
};

constexpr auto JsonFields(const DailyPoolData*) { return std::tuple{Platform::JsonField("Puzzles", &DailyPoolData::Puzzles)}; }

class DailyPool {
public:
    static constexpr const char* kResourceId = "dailydata";
    // A year of days, a leap year's too, before a puzzle comes round again.
    static constexpr int kMinPuzzles = 366;
    static constexpr int kMinWheelLetters = 6;
    static constexpr int kMaxWheelLetters = 7;
    static inline const Platform::CalendarDate kEpoch{2026, 1, 1};

    // The index of the date's puzzle in a pool of poolSize puzzles; 0 for an empty pool.
    static int PuzzleIndexFor(const Platform::CalendarDate& date, int poolSize);

    // Every problem of the pool, each naming its puzzle: fewer than kMinPuzzles, a puzzle the
    // game cannot play, a wheel that is not 6 or 7 letters, a wheel (as a set of letters with
    // their counts) used twice in the pool or by any puzzle of the levels.
    static std::vector<std::string> Check(const DailyPoolData& pool, const StagesData& levels, int boardRows,
                                          const ContentValidator::DictionaryLookup& inDictionary);

    // The wheel's letters in order, the same for every arrangement of them.
    static std::string WheelKey(const std::vector<std::string>& words);
};

}  // namespace Kestrum::Word::Assembling
