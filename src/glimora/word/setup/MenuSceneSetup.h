// The scene data of the menu "Menu": the main menu (title, play button, clouds, fireflies, looping
// tweens) and the stage and level selection, each a view with its transitions, the screen
// manager and the menu controller; the settings screen over them.
#pragma once

#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

// input, when given, brings the keys to the settings screen.
void BuildMenuScene(Platform::World& world, const std::vector<Platform::ObjectTemplate>& systems,
                    const Platform::SpriteStore& sprites, Platform::InputSystem* input = nullptr);

}  // namespace Glimora::Word
