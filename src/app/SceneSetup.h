// The scene data of the game: which scenes exist, in build order, and what each one holds.
#pragma once

#include "platform/config/Settings.h"
#include "platform/input/InputSystem.h"
#include "platform/os/AddressOpener.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/World.h"

namespace Glimora::App {

// Scene data that comes from the settings is read here, once.
// The opener takes the store pages the prompts link to; it and the sprites outlive the world.
// The input system, when given, also reaches the game's keyboard play.
void RegisterScenes(Platform::World& world, const Platform::Settings& settings, const Platform::SpriteStore& sprites,
                    Platform::IAddressOpener& opener, Platform::InputSystem* input = nullptr);

// The scene the program opens with.
inline constexpr const char* kFirstScene = "Menu";

}  // namespace Glimora::App
