// Scene data of the letter wheel: disc, letters, trail, finger collider, word bubble, shuffle
// button and keyboard play, laid out on the game scene's main canvas.
#pragma once

#include "glimora/word/core/game/GWNotice.h"
#include "glimora/word/core/game/GWTutorialHand.h"
#include "kestrum/word/assembling/game/assembler/WAWordAssembler.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

// Builds the wheel under the canvas and returns it, ready for the game controller's InitObject.
// Its object also carries the keyboard play (GWKeyboardPlay), whose back action and input system
// are left for the scene setup to give.
Kestrum::Word::Assembling::WAWordAssembler& BuildWheel(Platform::SceneObject& mainCanvas,
                                                       const Platform::SpriteStore& sprites);

// The first puzzle's lesson: a hand over the wheel's letters, with its caption in the notice.
GWTutorialHand& BuildTutorialHand(Kestrum::Word::Assembling::WAWordAssembler& wheel,
                                  const Platform::SpriteStore& sprites, GWNotice& notice);

}  // namespace Glimora::Word
