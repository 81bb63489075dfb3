// The game's sprite groups of the menu and the colour of a level title that is not selected.
#pragma once

#include "platform/core/Math.h"

namespace Glimora::Word {

class GWConstants {
public:
    static constexpr const char* SpriteGroupStage = "stage";
    static constexpr const char* SpriteGroupLevel = "level";
    static constexpr const char* SpriteGroupSymbol = "symbol";

    static const Platform::Color LevelContentTextInactive;
};

}  // namespace Glimora::Word
