// The backgrounds of one stage: the puzzle's (one for the whole stage, or one per level) and the
// level-complete screen's.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Sprite.h"

namespace Glimora::Word {

struct GameSpriteBgData {
    std::string Id;  // the stage identifier
    // One sprite shown for every level, or one per level in the order of the stage's levels.
    std::vector<Platform::SpriteHandle> SpriteBgMain;
    Platform::SpriteHandle SpriteBgEnding;

    GameSpriteBgData() = default;
    GameSpriteBgData(std::string id, std::vector<Platform::SpriteHandle> spriteBgMain,
                     Platform::SpriteHandle spriteBgEnding)
        : Id(std::move(id)), SpriteBgMain(std::move(spriteBgMain)), SpriteBgEnding(std::move(spriteBgEnding)) {}
};

}  // namespace Glimora::Word
