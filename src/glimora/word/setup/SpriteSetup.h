// Scene data of the game's pictures: the sprite registry's groups and the stages' backgrounds,
// taken from the art the build draws.
#pragma once

#include <vector>

#include "glimora/word/core/imaging/GameSpriteBgData.h"
#include "kestrum/word/assembling/core/ContentData.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

// The engine-system template of the sprite registry: the menu's stage panels ("stage"), stage
// symbols ("symbol") and level pictures ("level", keyed "<stage>_<level>"), the praise banners,
// the letter-box and pin backgrounds ("none") and the letter glyphs ("font1" to "font4").
// Level pictures are found both by their art name ("<stage>_<level>") and by the content's level
// identifier.
Platform::ObjectTemplate BuildSpriteManager(const Platform::SpriteStore& sprites,
                                            const Kestrum::Word::Assembling::StagesData& content);

// One entry per stage that has a drawn puzzle background: one background for each of its levels
// when every level has its own ("<stage>_<level>"), otherwise the stage's one for all of them,
// and its level-complete background (none when it is not drawn). A stage without a puzzle
// background is left out, so that the game reports it when the stage is played.
std::vector<GameSpriteBgData> BuildBackgroundTable(const Platform::SpriteStore& sprites,
                                                   const std::vector<Kestrum::Word::Assembling::StageData>& stages);

}  // namespace Glimora::Word
