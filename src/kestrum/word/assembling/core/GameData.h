// Records that start and show a puzzle; none of them is saved.
#pragma once

#include <string>
#include <vector>

#include "kestrum/word/assembling/core/ContentData.h"
#include "kestrum/word/assembling/core/ProgressData.h"

namespace Kestrum::Word::Assembling {

// A value before and after a change (the word game's own, not the range of seconds).
struct RangeData {
    int From = 0;
    int To = 0;

    RangeData() = default;
    RangeData(int from, int to) : From(from), To(to) {}
    bool operator==(const RangeData&) const = default;
};

// A background sprite of the "none" group and the sprite group of the letter glyphs.
struct LetterSpriteData {
    std::string BgId;
    std::string FontId;

    LetterSpriteData() = default;
    LetterSpriteData(std::string bg, std::string font) : BgId(std::move(bg)), FontId(std::move(font)) {}
    bool operator==(const LetterSpriteData&) const = default;
};

// The look of a stage: the word board's letter boxes and the letter wheel's letters.
struct BoardPinsData {
    LetterSpriteData Board;
    LetterSpriteData Pins;

    BoardPinsData() = default;
    BoardPinsData(LetterSpriteData board, LetterSpriteData pins) : Board(std::move(board)), Pins(std::move(pins)) {}
    bool operator==(const BoardPinsData&) const = default;
};

// What the level-complete screen shows of the level's stars.
struct EndingStarData {
    int Cur = 0;  // completed sub-levels of the level, the finished one included, minus 1
    int Max = 0;  // sub-levels of the level
    bool IsReplay = false;

    EndingStarData() = default;
    EndingStarData(int cur, int max, bool isReplay) : Cur(cur), Max(max), IsReplay(isReplay) {}
    bool operator==(const EndingStarData&) const = default;
};

// Given to every game object when a puzzle starts.
struct InitGameData {
    std::vector<WordData*> Words;  // the sub-level's own progress records, not copies
    std::string LongestWord;
    StaticStageData StageData;
    IdentityData LevelData;
    int LevelIdx = 0;
    int Coins = 0;
    int HintsFee = 0;
    Assembling::BoardPinsData BoardPins;
    bool IsLastStage = false;
    // The day's puzzle rather than a level's: it wears a stage's look (StageData, LevelIdx and
    // BoardPins) and LevelData names the day.
    bool IsDaily = false;

    InitGameData() = default;
    InitGameData(std::vector<WordData*> words, std::string longestWord, StaticStageData stageData,
                 IdentityData levelData, int levelIdx, int coins, int hintsFee, Assembling::BoardPinsData boardPins,
                 bool isLastStage, bool isDaily = false)
        : Words(std::move(words)), LongestWord(std::move(longestWord)), StageData(std::move(stageData)),
          LevelData(std::move(levelData)), LevelIdx(levelIdx), Coins(coins), HintsFee(hintsFee),
          BoardPins(std::move(boardPins)), IsLastStage(isLastStage), IsDaily(isDaily) {}
};

}  // namespace Kestrum::Word::Assembling
