// Scene data of the main menu's fireflies: small soft dots in warm colours that appear all over
// the main menu, drift and twinkle, fade out and appear again elsewhere.
#pragma once

#include "glimora/word/core/menu/GWMenuParticleController.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

inline constexpr int kFireflyCount = 24;

// Adds the fireflies' controller as the last child of the main menu view, stretched over it (the
// fireflies live in the whole view), with its particle template. What is built before it is
// drawn under the fireflies, what comes after over them. The main menu controller starts and
// updates it.
GWMenuParticleController& BuildFireflies(Platform::SceneObject& mainMenuView, const Platform::SpriteStore& sprites);

}  // namespace Glimora::Word
