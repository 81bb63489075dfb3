// What the menu shows of the player's progress: a snapshot per stage, level and sub-level, and
// the current puzzle's place. Built once per menu scene and sent as one message.
#pragma once

#include <vector>

#include "kestrum/word/assembling/core/ContentData.h"

namespace Glimora::Word {

struct MenuSubLevelData {
    bool IsUnlocked = false;
    bool IsComplete = false;

    MenuSubLevelData() = default;
    MenuSubLevelData(bool isUnlocked, bool isComplete) : IsUnlocked(isUnlocked), IsComplete(isComplete) {}
    bool operator==(const MenuSubLevelData&) const = default;
};

struct MenuLevelData {
    Kestrum::Word::Assembling::IdentityData Id;
    bool IsUnlocked = false;
    bool IsComplete = false;  // every sub-level complete (true for a level without any)
    std::vector<MenuSubLevelData> SubLevels;

    MenuLevelData() = default;
    MenuLevelData(Kestrum::Word::Assembling::IdentityData id, bool isUnlocked, bool isComplete,
                  std::vector<MenuSubLevelData> subLevels)
        : Id(std::move(id)), IsUnlocked(isUnlocked), IsComplete(isComplete), SubLevels(std::move(subLevels)) {}
    bool operator==(const MenuLevelData&) const = default;
};

struct MenuStageData {
    Kestrum::Word::Assembling::StaticStageData StageData;
    std::vector<MenuLevelData> Levels;

    MenuStageData() = default;
    MenuStageData(Kestrum::Word::Assembling::StaticStageData stageData, std::vector<MenuLevelData> levels)
        : StageData(std::move(stageData)), Levels(std::move(levels)) {}
    bool operator==(const MenuStageData&) const = default;
};

struct SelectModeData {
    std::vector<MenuStageData> Stages;
    int CurStageIdx = 0;
    int CurLevelIdx = 0;
    int CurSubLevelIdx = 0;

    SelectModeData() = default;
    SelectModeData(std::vector<MenuStageData> stages, int curStage, int curLevel, int curSubLevel)
        : Stages(std::move(stages)), CurStageIdx(curStage), CurLevelIdx(curLevel), CurSubLevelIdx(curSubLevel) {}
    bool operator==(const SelectModeData&) const = default;
};

}  // namespace Glimora::Word
