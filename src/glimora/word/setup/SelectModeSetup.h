// Scene data of the menu's stage and level selection ("selectmode"): the header, the scrolling
// column and the two stage panel templates the column is built from.
#pragma once

#include "glimora/word/core/menu/GWSelectModeController.h"
#include "platform/core/Math.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

// The header across the top of the view, on the 1080 x 1920 canvas: its height, and the place
// (from the canvas centre) kept free at its left for a back button of about 160 units, level with
// the title.
inline constexpr float kSelectModeHeaderHeight = 230.0f;
inline constexpr Platform::Vector2 kSelectModeBackButtonPosition{-440.0f, 960.0f - kSelectModeHeaderHeight / 2.0f};

// Builds the selection under view, which fills the canvas: a header titled "Choose a level" (its
// object is view's child "Header"), the column of stage panels below it and the selection's
// controller, which is returned for the menu's sub-controllers. The templates are shaped for the
// shipped content: regular stages of up to 5 levels of up to 10 sub-levels, and a last stage of
// 12 levels. Build anything that should cover the column (the back button) after this.
GWSelectModeController& BuildSelectMode(Platform::SceneObject& view, const Platform::SpriteStore& sprites);

}  // namespace Glimora::Word
