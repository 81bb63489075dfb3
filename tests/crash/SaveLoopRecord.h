// What the crash-safety child saves as progress number n, shared with the test that checks it.
#pragma once

#include <string>
#include <vector>

#include "kestrum/word/assembling/core/ContentData.h"

namespace SaveLoop {

// One to four bonus words named after n: the save file's length changes from one save to the
// next, so a file left with the tail of a longer one, or cut short, cannot pass for a whole save.
inline std::vector<std::string> Words(int n) {
    return std::vector<std::string>(static_cast<std::size_t>(n % 4 + 1), "w" + std::to_string(n));
}

// Two stages, three levels, four puzzles.
inline Kestrum::Word::Assembling::StagesData Content() {
    using namespace Kestrum::Word::Assembling;
    return StagesData({
        StageData(StaticStageData({"new_york", "New York"}, false),
                  {LevelData({"one", "One"}, {SubLevelData({"art", "rat"}), SubLevelData({"top", "pot"})}),
                   LevelData({"two", "Two"}, {SubLevelData({"tea"})})}),
        StageData(StaticStageData({"hawaii", "Hawaii"}, false), {LevelData({"three", "Three"}, {SubLevelData({"sun"})})}),
    });
}

inline constexpr const char* kDictionary = "art\nrat\ntar\ntop\npot\nopt\ntea\neat\nate\nsun\n";

}  // namespace SaveLoop
