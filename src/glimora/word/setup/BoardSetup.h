// Scene data of the word board: its rows in the upper half of the puzzle screen and the letter box
// they are made of, with the box's reveal animation.
#pragma once

#include "kestrum/word/assembling/game/board/WAWordBoard.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

// The board's area on the 1080 x 1920 canvas: from y +700 down to y +80.
inline constexpr Platform::Vector2 kBoardCentre{0.0f, 390.0f};
inline constexpr Platform::Vector2 kBoardSize{1000.0f, 620.0f};
// Boxes made in advance per row: the longest word of the shipped content; a longer word grows its row.
inline constexpr int kBoardLettersPerRow = 7;

// Creates the board under the game scene's main canvas with `rows` rows, named "row0" onwards.
// The puzzle's rows are centred in the board's area with boxes as large as the puzzle allows.
// sprites gives the boxes' shadow; the themed backgrounds and glyphs come at the puzzle's start.
Kestrum::Word::Assembling::WAWordBoard& BuildBoard(Platform::SceneObject& mainCanvas,
                                                   const Platform::SpriteStore& sprites, int rows);

}  // namespace Glimora::Word
