// Scene data of the word board: its rows in the free band of the puzzle screen between the level's
// title and the word bubble over the wheel, and the letter box they are made of, with the box's
// reveal animation.
#pragma once

#include <initializer_list>

#include "kestrum/word/assembling/game/board/WAWordBoard.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

// Boxes made in advance per row: the longest word of the shipped content; a longer word grows its row.
inline constexpr int kBoardLettersPerRow = 7;
// The board keeps this far from the parts over and under it, and from the canvas's sides.
inline constexpr float kBoardClearance = 24.0f;
inline constexpr float kBoardSideMargin = 40.0f;

// A horizontal band of the canvas: canvas units from the canvas's centre, y up.
struct BoardBand {
    float bottom = 0.0f;
    float top = 0.0f;

    float Height() const { return top - bottom; }
    float Centre() const { return 0.5f * (bottom + top); }
};

// The band left free between the parts drawn over the board (the top bar, the level's title) and
// those under it (the word bubble, the wheel and the buttons beside it), measured from where they
// were placed, less kBoardClearance on either side; of no height when they leave no room, or when
// either list names nothing (null entries are skipped).
BoardBand FreeBandBetween(std::initializer_list<const Platform::SceneObject*> above,
                          std::initializer_list<const Platform::SceneObject*> below);

// Creates the board under the game scene's main canvas with `rows` rows, named "row0" onwards.
// sprites gives the boxes' shadow; the themed backgrounds and glyphs come at the puzzle's start.
Kestrum::Word::Assembling::WAWordBoard& BuildBoard(Platform::SceneObject& mainCanvas,
                                                   const Platform::SpriteStore& sprites, int rows);

// Gives the board the band, across the canvas's width less kBoardSideMargin on each side (so that
// it follows a narrow or a wide screen): the puzzle's rows are centred in it, their boxes as large
// as the puzzle's rows and longest word allow, up to the size of a short puzzle's.
void PlaceBoard(Kestrum::Word::Assembling::WAWordBoard& board, BoardBand band);

}  // namespace Glimora::Word
