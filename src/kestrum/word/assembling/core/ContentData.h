// The level content that ships with the game: stages of levels of sub-levels, each a list of words.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/serialization/JsonRecord.h"

namespace Kestrum::Word::Assembling {

// Plain value records that nest from StagesData through stages and levels down to the word lists
// of sub-levels, with a JsonFields overload per record that ties each member to its JSON name. The
// order of the vectors carries meaning: a level's position in its stage is what ContentValidator
// compares with the stage's list of board themes. Equality is memberwise all the way down, so two
// contents with the same items in another order are not equal.
struct IdentityData {
    std::string Id;    // machine identifier: the key of sprites and board themes
    std::string Name;  // shown to the player

    IdentityData() = default;
    IdentityData(std::string id, std::string name) : Id(std::move(id)), Name(std::move(name)) {}
    bool operator==(const IdentityData&) const = default;
};

struct StaticStageData {
    IdentityData Identity;
    bool IsMiniGame = false;  // shows no stars when finished and is listed apart in the menus

    // Declaring the constructor below suppresses the implicit default one, so it is asked for
    // here; the record can then be made empty and filled field by field.
    StaticStageData() = default;
    StaticStageData(IdentityData identity, bool isMiniGame) : Identity(std::move(identity)), IsMiniGame(isMiniGame) {}
    bool operator==(const StaticStageData&) const = default;
};

struct SubLevelData {
    std::vector<std::string> Words;  // the puzzle's words in board order

    SubLevelData() = default;
    // Being explicit, it keeps a bare list of words from turning into a sub-level unnoticed.
    explicit SubLevelData(std::vector<std::string> words) : Words(std::move(words)) {}
    bool operator==(const SubLevelData&) const = default;
};

struct LevelData {
    IdentityData Identity;
    std::vector<SubLevelData> SubLevels;

    LevelData() = default;
    LevelData(IdentityData identity, std::vector<SubLevelData> subLevels)
        : Identity(std::move(identity)), SubLevels(std::move(subLevels)) {}
    bool operator==(const LevelData&) const = default;
};

struct StageData {
    StaticStageData StaticData;
    // The index in this list is the level number that ContentValidator prints and checks against
    // the themes, so inserting a level shifts the ones after it.
    std::vector<LevelData> Levels;

    StageData() = default;
    StageData(StaticStageData staticData, std::vector<LevelData> levels)
        : StaticData(std::move(staticData)), Levels(std::move(levels)) {}
    bool operator==(const StageData&) const = default;
};

struct StagesData {
    std::vector<StageData> Stages;

    StagesData() = default;
    explicit StagesData(std::vector<StageData> stages) : Stages(std::move(stages)) {}
    bool operator==(const StagesData&) const = default;
};

// The pointer parameter is unnamed and never read: its type alone picks the overload, so no object
// is needed to ask for a record's fields. The quoted names are the JSON keys, separate from the
// member names, and renaming one changes the data format.
constexpr auto JsonFields(const IdentityData*) {
    return std::tuple{Platform::JsonField("Id", &IdentityData::Id), Platform::JsonField("Name", &IdentityData::Name)};
}
constexpr auto JsonFields(const StaticStageData*) {
    return std::tuple{Platform::JsonField("Identity", &StaticStageData::Identity),
                      Platform::JsonField("IsMiniGame", &StaticStageData::IsMiniGame)};
}
constexpr auto JsonFields(const SubLevelData*) { return std::tuple{Platform::JsonField("Words", &SubLevelData::Words)}; }
constexpr auto JsonFields(const LevelData*) {
    return std::tuple{Platform::JsonField("Identity", &LevelData::Identity),
                      Platform::JsonField("SubLevels", &LevelData::SubLevels)};
}
constexpr auto JsonFields(const StageData*) {
    return std::tuple{Platform::JsonField("StaticData", &StageData::StaticData),
                      Platform::JsonField("Levels", &StageData::Levels)};
}
constexpr auto JsonFields(const StagesData*) { return std::tuple{Platform::JsonField("Stages", &StagesData::Stages)}; }

}  // namespace Kestrum::Word::Assembling
