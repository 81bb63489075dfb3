// Scene data of the puzzle screen's HUD: the hint, free-hint and extra-word buttons around the
// letter wheel and the coin counter of the top bar, on the game scene's main canvas.
#pragma once

#include "glimora/word/core/game/GWButtonCoins.h"
#include "glimora/word/core/game/GWButtonExtraWord.h"
#include "glimora/word/core/game/GWButtonFreeHints.h"
#include "glimora/word/core/game/GWButtonHint.h"
#include "glimora/word/core/game/GWNotice.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

// Canvas units, relative to the centre of the 1080 x 1920 canvas.
inline constexpr Platform::Vector2 kHintButtonPosition{420.0f, -420.0f};
inline constexpr Platform::Vector2 kFreeHintButtonPosition{420.0f, -700.0f};
inline constexpr Platform::Vector2 kExtraWordButtonPosition{-420.0f, -700.0f};
// The coin counter's centre, from the canvas's upper right corner.
inline constexpr Platform::Vector2 kCoinCounterOffset{-150.0f, -100.0f};

// Each builder adds its control as the last child of the canvas and returns its component; the
// game controller finds the components by itself under the canvas and wires them.

// The hint button with its fee under it.
GWButtonHint& BuildHintButton(Platform::SceneObject& mainCanvas, const Platform::SpriteStore& sprites);
// The free-hint button, which needs the engine's ad system with its rewarded-ad manager.
GWButtonFreeHints& BuildFreeHintButton(Platform::SceneObject& mainCanvas, const Platform::SpriteStore& sprites);
// The extra-word button with its "+1" and the tweens "new_word" and "exist_word".
GWButtonExtraWord& BuildExtraWordButton(Platform::SceneObject& mainCanvas, const Platform::SpriteStore& sprites);
// The coin counter in the top bar, with the coin that flies in from the extra-word button for
// every extra word paid when the puzzle is solved.
GWButtonCoins& BuildCoinCounter(Platform::SceneObject& mainCanvas, const Platform::SpriteStore& sprites);

// The passing message of the puzzle screen, in the word bubble's place, over the HUD.
inline constexpr float kNoticeHeight = 84.0f;
GWNotice& BuildNotice(Platform::SceneObject& mainCanvas, const Platform::SpriteStore& sprites,
                      Platform::SceneObject& wordBubble);

struct HudButtons {
    GWButtonHint& hint;
    GWButtonFreeHints& freeHints;
    GWButtonExtraWord& extraWord;
    GWButtonCoins& coins;
    GWNotice& notice;  // where the hint buttons explain a refusal
};

// All four and their notice. Build them after the board and the wheel, so that the "+1" and the
// flying coins pass over those, and before the views, which cover them.
HudButtons BuildHud(Platform::SceneObject& mainCanvas, const Platform::SpriteStore& sprites,
                    Platform::SceneObject& wordBubble);

// Makes a button shrink a little while it is pressed down; its tap stays with whoever hooks it.
// Shared with the views' buttons.
void AddPressFeedback(Platform::SceneObject& button);

}  // namespace Glimora::Word
