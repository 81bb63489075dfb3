// The game's state as JSON for scripted runs and tests: the scene, the current puzzle with its
// words and revealed letters, the coins, the open views and the sounds that play, with their volumes.
#pragma once

#include <string>

namespace Platform {
class World;
}

namespace Glimora::App {

std::string GameStateJson(const Platform::World& world);

}  // namespace Glimora::App
