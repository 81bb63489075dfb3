/*
 * Maps a calendar date to a puzzle index and checks the pool against the levels. Check first
 * collects the wheel keys of the level puzzles, then passes over the pool once, combining the word
 * rules of ContentValidator with the pool's own rules on wheel length and reuse. WheelKey gives
 * both sides the same form, so wheels compare by their letters and not by their spelling.
 */
#include "kestrum/word/assembling/core/DailyPool.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace Kestrum::Word::Assembling {

// With 366 puzzles, 2026-01-01 gives 0, 2027-01-01 gives 365 and 2027-01-02 gives 0 again. The
// early return also keeps the remainder from dividing by zero.
int DailyPool::PuzzleIndexFor(const Platform::CalendarDate& date, int poolSize) {
    if (poolSize <= 0) return 0;
    const long long days = date.DayNumber() - kEpoch.DayNumber();
    const long long index = days % poolSize;
    // The remainder takes the sign of the dividend in C++, so the day before the epoch gives -1;
    // adding the pool size of 366 makes it 365.
    return static_cast<int>(index < 0 ? index + poolSize : index);
}

// Sorts a copy, leaving the puzzle's word as it is: "listen" and "silent" both become "eilnst".
std::string DailyPool::WheelKey(const std::vector<std::string>& words) {
    std::string key = ContentValidator::LongestWord(words);
    std::sort(key.begin(), key.end());
    return key;
}

std::vector<std::string> DailyPool::Check(const DailyPoolData& pool, const StagesData& levels, int boardRows,
                                          const ContentValidator::DictionaryLookup& inDictionary) {
    std::vector<std::string> problems;
    const int count = static_cast<int>(pool.Puzzles.size());
    if (count < kMinPuzzles)
        problems.push_back("the daily pool has " + std::to_string(count) + " puzzles (at least " +
                           std::to_string(kMinPuzzles) + ")");
    std::unordered_set<std::string> levelWheels;
    for (const StageData& stage : levels.Stages)
        for (const LevelData& level : stage.Levels)
            for (const SubLevelData& subLevel : level.SubLevels) levelWheels.insert(WheelKey(subLevel.Words));
    std::unordered_map<std::string, int> seen;
    for (int i = 0; i < count; ++i) {
        const std::vector<std::string>& words = pool.Puzzles[static_cast<std::size_t>(i)].Words;
        const std::string place = "daily puzzle " + std::to_string(i) + ": ";
        for (const std::string& problem : ContentValidator::CheckWords(words, boardRows, inDictionary))
            problems.push_back(place + problem);
        // CheckWords has already reported the missing words, and a wheel length or a key would
        // mean nothing here.
        if (words.empty()) continue;
        const std::string& wheel = ContentValidator::LongestWord(words);
        const int letters = static_cast<int>(wheel.size());
        if (letters < kMinWheelLetters || letters > kMaxWheelLetters)
            problems.push_back(place + "the wheel \"" + wheel + "\" has " + std::to_string(letters) + " letters (" +
                               std::to_string(kMinWheelLetters) + " or " + std::to_string(kMaxWheelLetters) + ")");
        const std::string key = WheelKey(words);
        if (levelWheels.count(key)) problems.push_back(place + "the wheel \"" + wheel + "\" is a level puzzle's wheel");
        // emplace leaves an existing entry alone, so later repeats name the first user: if puzzles
        // 3, 10 and 20 share a wheel, both 10 and 20 point to 3.
        const auto [first, isNew] = seen.emplace(key, i);
        if (!isNew)
            problems.push_back(place + "the wheel \"" + wheel + "\" is the wheel of daily puzzle " +
                               std::to_string(first->second));
    }
    return problems;
}

}  // namespace Kestrum::Word::Assembling
