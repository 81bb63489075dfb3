// Scene data of the puzzle screen's views: the level-complete view ("ending"), the stage bonus
// ("bonus"), the thanks after a rewarded video ("ads") and the book of bonus words ("words"), on
// the main canvas.
#pragma once

#include <string>

#include "glimora/word/core/ending/GWEnding.h"
#include "glimora/word/core/game/GWBonusWordBook.h"
#include "glimora/word/core/game/GWButtonClaimBonus.h"
#include "kestrum/ui/views/CScreen.h"
#include "kestrum/ui/views/ScreenNavigator.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

// Each view is the last child of the canvas when it is built, so build the views after
// everything they cover. A view starts hidden; its screen plays "onshowscreen" and "onhidescreen"
// and belongs in the screen manager's view components. Its game objects are found by the game
// controller under the canvas like all others.

struct EndingView {
    Kestrum::UI::CScreen& screen;
    // Its "next" control is bound to SetNextLevel already.
    GWEnding& ending;
    // The stage's ending background, for the background manager to fill (it starts with the first
    // stage's).
    Platform::Image& background;
};
EndingView BuildEndingView(Platform::SceneObject& mainCanvas, const Platform::SpriteStore& sprites);

struct BonusView {
    Kestrum::UI::CScreen& screen;
    GWButtonClaimBonus& claim;
};
BonusView BuildBonusView(Platform::SceneObject& mainCanvas, const Platform::SpriteStore& sprites);

struct AdsView {
    Kestrum::UI::CScreen& screen;
    // Its close control hides the view; it belongs in the screen manager's view components too.
    Kestrum::UI::ScreenNavigator& close;
};
// A passing note in the word bubble's place rather than a dialog: it closes itself, steps aside
// while the bubble shows, and a tap closes it sooner.
AdsView BuildAdsView(Platform::SceneObject& mainCanvas, const Platform::SpriteStore& sprites,
                     Platform::SceneObject& wordBubble);

// The parts the pop-up views are made of, for the views built elsewhere to look the same.
// A label of one line, bold, 900 units wide.
Platform::Text& Label(Platform::SceneObject& parent, const std::string& name, Platform::Vector2 position,
                      const std::string& text, int fontSize, Platform::Color color);
// A hidden full-screen view under canvas: its screen (set in screen), and a fade of the whole
// view in and out.
Platform::SceneObject& View(Platform::SceneObject& canvas, const std::string& name, const std::string& viewId,
                            Kestrum::UI::CScreen*& screen);
// The rounded panel of a pop-up view over a dimmed screen ("Dim", which takes every touch around
// it). The panel pops as the view shows and sinks a little as it hides.
Platform::SceneObject& PopUpPanel(Platform::SceneObject& view, const Platform::SpriteStore& sprites, Platform::Vector2 size);
// Lets a pop-up panel change its height later: its pictures follow its size.
void LetPanelGrow(Platform::SceneObject& panel);
// Keeps a label of a growing panel at the panel's top edge, its position counted from there.
Platform::Text& AtTopEdge(Platform::Text& text);

struct WordsView {
    Kestrum::UI::CScreen& screen;
    Kestrum::UI::ScreenNavigator& close;  // the tap anywhere; a view component as well
    GWBonusWordBook& book;
};
// The book opens from button (the extra-word button), which carries the book's component.
WordsView BuildBonusWordBook(Platform::SceneObject& mainCanvas, const Platform::SpriteStore& sprites,
                             Platform::SceneObject& button);

}  // namespace Glimora::Word
