// Scene data of the daily puzzle: the main menu's button for the day and the streak on the
// level-complete view.
#pragma once

#include "glimora/word/core/ending/GWDailyStreak.h"
#include "glimora/word/core/menu/GWDailyButton.h"
#include "platform/core/Math.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

// The "Daily" button under the main menu's Play button; a sub-controller of the menu.
GWDailyButton& BuildDailyButton(Platform::SceneObject& mainMenu, const Platform::SpriteStore& sprites);

// The streak panel of the level-complete view, centred at position (where a level's ring of stars
// goes, which a daily puzzle does not show).
GWDailyStreak& BuildDailyStreak(Platform::SceneObject& endingView, const Platform::SpriteStore& sprites,
                                Platform::Vector2 position);

}  // namespace Glimora::Word
