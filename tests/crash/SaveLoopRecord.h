// What the crash-safety child saves as progress number n, shared with the test that checks it.
#pragma once

#include <string>
#include <vector>

#include "kestrum/word/assembling/core/ContentData.h"

namespace SaveLoop {

// One to four bonus words picked by n, from those the first puzzle's letters spell: the save
// file's length changes from one save to the next, so a file left with the tail of a longer one,
// or cut short, cannot pass for a whole save.
inline std::vector<std::string> Words(int n) {
    static const char* const kSpelled[] = {"tar", "arts", "rats", "tsar", "sat", "at"};
    std::vector<std::string> words;
    for (int i = 0; i <= n % 4; ++i) words.emplace_back(kSpelled[(n + i) % 6]);
    return words;
}

// Two stages, three levels, four puzzles.
inline Kestrum::Word::Assembling::StagesData Content() {
    using namespace Kestrum::Word::Assembling;
    return StagesData({
        StageData(StaticStageData({"new_york", "New York"}, false),
                  {LevelData({"one", "One"}, {SubLevelData({"art", "rat", "star"}), SubLevelData({"top", "pot"})}),
                   LevelData({"two", "Two"}, {SubLevelData({"tea"})})}),
        StageData(StaticStageData({"hawaii", "Hawaii"}, false), {LevelData({"three", "Three"}, {SubLevelData({"sun"})})}),
    });
}

inline constexpr const char* kDictionary =
    "art\nrat\nstar\ntar\narts\nrats\ntsar\nsat\nat\ntop\npot\nopt\ntea\neat\nate\nsun\n";

}  // namespace SaveLoop
