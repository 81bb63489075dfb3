// The scene data of the menu "Menu": the main menu (title, play button, clouds, fireflies, looping
// tweens) and the stage and level selection, each a view with its transitions, the screen
// manager and the menu controller.
#pragma once

#include <vector>

#include "platform/render/SpriteStore.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

void BuildMenuScene(Platform::World& world, const std::vector<Platform::ObjectTemplate>& systems,
                    const Platform::SpriteStore& sprites);

}  // namespace Glimora::Word
