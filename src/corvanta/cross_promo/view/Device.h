// The kind of device the game runs on, which decides the store address of each app.
#pragma once

namespace Corvanta::CrossPromo {

enum class Device : int { iOS = 0, Android = 1, Amazon = 2 };

}  // namespace Corvanta::CrossPromo
