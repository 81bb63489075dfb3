// The scene data of the game: which scenes exist, in build order, and what each one holds.
#pragma once

#include "platform/scene/World.h"

namespace Glimora::App {

void RegisterScenes(Platform::World& world);

// The scene the program opens with.
inline constexpr const char* kFirstScene = "Menu";

}  // namespace Glimora::App
