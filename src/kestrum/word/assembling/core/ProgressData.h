// The player's progress, saved between runs: it mirrors the content tree and adds what is
// revealed, unlocked and solved, and the extra words found.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "kestrum/word/assembling/core/ContentData.h"
#include "platform/serialization/JsonRecord.h"

namespace Kestrum::Word::Assembling {

struct WordData {
    std::string Word;
    std::vector<int> Revealed;  // letter positions shown on the board, in the order revealed

    WordData() = default;
    explicit WordData(std::string word) : Word(std::move(word)) {}
    // As many positions revealed as the word has letters (a count, not a check of positions).
    bool HasComplete() const;
    bool operator==(const WordData&) const = default;
};

struct ExtraWordData {
    std::vector<std::string> Words;     // dictionary words that are not puzzle words, in the order found
    std::vector<std::string> Redeemed;  // those already paid out

    ExtraWordData() = default;
    // Appends a word not found before (exact comparison); false when it was already there.
    bool AddNewWord(const std::string& word);
    // Marks every word not yet paid as paid and returns how many that was.
    int Redeem();
    bool operator==(const ExtraWordData&) const = default;
};

struct SubLevelProgressData {
    std::vector<WordData> Words;  // one per content word, same order
    bool HasUnlocked = false;
    bool HasComplete = false;  // solved at least once
    ExtraWordData ExtraWords;

    SubLevelProgressData() = default;
    explicit SubLevelProgressData(const SubLevelData& subLevel);
    bool operator==(const SubLevelProgressData&) const = default;
};

struct LevelProgressData {
    IdentityData Identity;
    std::vector<SubLevelProgressData> SubLevels;
    bool HasUnlocked = false;

    LevelProgressData() = default;
    explicit LevelProgressData(const LevelData& level);
    int CompletedSubLevelCount() const;
    // Every sub-level solved (true for a level without sub-levels).
    bool HasComplete() const;
    bool operator==(const LevelProgressData&) const = default;
};

struct StageProgressData {
    StaticStageData StaticData;
    std::vector<LevelProgressData> Levels;

    StageProgressData() = default;
    explicit StageProgressData(const StageData& stage);
    bool operator==(const StageProgressData&) const = default;
};

struct GameProgressData {
    int Coins = 0;
    int CurStage = 0;
    int CurLevel = 0;
    int CurSubLevel = -1;  // -1 until the first puzzle is chosen
    bool IsSfxOn = true;
    bool IsBgmOn = true;
    std::vector<StageProgressData> Stages;
    // The stage whose completion bonus is offered and not yet claimed, or -1. It outlives a quit
    // on the level-complete or the bonus screen, so that the offer is not lost with the run.
    int PendingBonusStage = -1;
    // The first puzzle's hand has shown how to swipe, and the player has swiped.
    bool HasSeenTutorial = false;

    GameProgressData() = default;
    // Fresh progress: nothing unlocked, nothing revealed, the initial coins.
    explicit GameProgressData(const StagesData& stages);
    bool operator==(const GameProgressData&) const = default;
};

constexpr auto JsonFields(const WordData*) {
    return std::tuple{Platform::JsonField("Word", &WordData::Word), Platform::JsonField("Revealed", &WordData::Revealed)};
}
constexpr auto JsonFields(const ExtraWordData*) {
    return std::tuple{Platform::JsonField("Words", &ExtraWordData::Words),
                      Platform::JsonField("Redeemed", &ExtraWordData::Redeemed)};
}
constexpr auto JsonFields(const SubLevelProgressData*) {
    return std::tuple{Platform::JsonField("Words", &SubLevelProgressData::Words),
                      Platform::JsonField("HasUnlocked", &SubLevelProgressData::HasUnlocked),
                      Platform::JsonField("HasComplete", &SubLevelProgressData::HasComplete),
                      Platform::JsonField("ExtraWords", &SubLevelProgressData::ExtraWords)};
}
constexpr auto JsonFields(const LevelProgressData*) {
    return std::tuple{Platform::JsonField("Identity", &LevelProgressData::Identity),
                      Platform::JsonField("SubLevels", &LevelProgressData::SubLevels),
                      Platform::JsonField("HasUnlocked", &LevelProgressData::HasUnlocked)};
}
constexpr auto JsonFields(const StageProgressData*) {
    return std::tuple{Platform::JsonField("StaticData", &StageProgressData::StaticData),
                      Platform::JsonField("Levels", &StageProgressData::Levels)};
}
constexpr auto JsonFields(const GameProgressData*) {
    return std::tuple{Platform::JsonField("Coins", &GameProgressData::Coins),
                      Platform::JsonField("CurStage", &GameProgressData::CurStage),
                      Platform::JsonField("CurLevel", &GameProgressData::CurLevel),
                      Platform::JsonField("CurSubLevel", &GameProgressData::CurSubLevel),
                      Platform::JsonField("IsSfxOn", &GameProgressData::IsSfxOn),
                      Platform::JsonField("IsBgmOn", &GameProgressData::IsBgmOn),
                      Platform::JsonField("Stages", &GameProgressData::Stages),
                      Platform::JsonField("PendingBonusStage", &GameProgressData::PendingBonusStage),
                      Platform::JsonField("HasSeenTutorial", &GameProgressData::HasSeenTutorial)};
}

}  // namespace Kestrum::Word::Assembling
