// Scene data of the words' meanings on the puzzle screen: the meaning card ("meaning"), the taps
// on the board's found words and on the bonus-word book's words that open it, and the list of the
// puzzle's words on the level-complete screen.
#pragma once

#include "glimora/word/core/game/GWBonusWordBook.h"
#include "glimora/word/core/meaning/GWEndingWords.h"
#include "glimora/word/core/meaning/GWMeaningCard.h"
#include "kestrum/ui/views/CScreen.h"
#include "kestrum/ui/views/ScreenNavigator.h"
#include "kestrum/word/assembling/game/board/WAWordBoard.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

struct MeaningView {
    Kestrum::UI::CScreen& screen;
    Kestrum::UI::ScreenNavigator& close;  // the tap anywhere; a view component as well
    GWMeaningCard& card;
};
// Build it after every other view: the card opens over the book and over the ending.
MeaningView BuildMeaningCard(Platform::SceneObject& mainCanvas, const Platform::SpriteStore& sprites);

// A tap on a found word of the board, on a word of the book or on one of the ending's chips
// opens the card.
void AddBoardWordTaps(Kestrum::Word::Assembling::WAWordBoard& board, GWMeaningCard& card);
void AddBookWordTaps(GWBonusWordBook& book, GWMeaningCard& card);
// The list goes on the ending's view, under its "next" control.
GWEndingWords& BuildEndingWords(Platform::SceneObject& endingView, const Platform::SpriteStore& sprites,
                                GWMeaningCard& card);

}  // namespace Glimora::Word
