// Where a finger goes to spell a word on the letter wheel: the screen points (pixels, y up) of
// the wheel letters, one per character, each letter used once.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace Platform {
class World;
}

namespace Glimora::App {

// None when the scene has no wheel, or the wheel cannot spell the word.
std::optional<std::vector<Platform::Vector2>> WheelPathFor(const Platform::World& world, std::string_view word);

}  // namespace Glimora::App
