/*
 * Builds the player's progress as a tree of the same shape as the content, each constructor
 * creating the records one level down, and answers what is complete and which extra words are
 * still to be paid. Items keep the content's order, so an index means the same in both trees. Word
 * completion is worked out from the revealed letters, while levels rely on a flag stored in each
 * sub-level.
 */
#include "kestrum/word/assembling/core/ProgressData.h"

#include <algorithm>
#include <unordered_set>

#include "kestrum/word/assembling/game/core/Constants.h"

namespace Kestrum::Word::Assembling {

// Compares counts only, so "cat" is complete at three entries whatever they hold. Code that adds
// to Revealed must not enter a letter twice.
bool WordData::HasComplete() const { return Revealed.size() == Word.size(); }

bool ExtraWordData::AddNewWord(const std::string& word) {
    if (std::find(Words.begin(), Words.end(), word) != Words.end()) return false;
    Words.push_back(word);
    return true;
}

// Pays for words found but not yet in Redeemed and moves them there, so a second call returns 0.
// With Words "tea" and "eat" and "tea" already redeemed, it adds "eat" and returns 1. Words is
// left whole, so AddNewWord still refuses a word that was paid.
int ExtraWordData::Redeem() {
    // A set rather than a walk of Redeemed per word: the cost stays linear in the words.
    std::unordered_set<std::string> paid(Redeemed.begin(), Redeemed.end());
    int count = 0;
    for (const std::string& word : Words) {
        // insert reports false for a word already paid, and also for a repeat within Words itself.
        if (!paid.insert(word).second) continue;
        Redeemed.push_back(word);
        ++count;
    }
    return count;
}

SubLevelProgressData::SubLevelProgressData(const SubLevelData& subLevel) {
    Words.reserve(subLevel.Words.size());
    for (const std::string& word : subLevel.Words) Words.emplace_back(word);
}

LevelProgressData::LevelProgressData(const LevelData& level) : Identity(level.Identity) {
    SubLevels.reserve(level.SubLevels.size());
    for (const SubLevelData& subLevel : level.SubLevels) SubLevels.emplace_back(subLevel);
}

int LevelProgressData::CompletedSubLevelCount() const {
    return static_cast<int>(
        std::count_if(SubLevels.begin(), SubLevels.end(), [](const SubLevelProgressData& s) { return s.HasComplete; }));
}

// A level with no sub-levels counts as complete, since all_of is true for an empty range.
bool LevelProgressData::HasComplete() const {
    return std::all_of(SubLevels.begin(), SubLevels.end(), [](const SubLevelProgressData& s) { return s.HasComplete; });
}

StageProgressData::StageProgressData(const StageData& stage) : StaticData(stage.StaticData) {
    Levels.reserve(stage.Levels.size());
    for (const LevelData& level : stage.Levels) Levels.emplace_back(level);
}

// A new game starts with the initial coins and fresh records for all stages; the content is
// copied, not referred to.
GameProgressData::GameProgressData(const StagesData& stages) : Coins(Constants::CoinsInitial) {
    Stages.reserve(stages.Stages.size());
    for (const StageData& stage : stages.Stages) Stages.emplace_back(stage);
}

}  // namespace Kestrum::Word::Assembling
