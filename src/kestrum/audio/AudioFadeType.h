// Which way a player's volume is moving.
#pragma once

namespace Kestrum::Audio {

enum class AudioFadeType : int {
    IN = 0,    // rising towards the player's maximum
    OUT = 1,   // falling to silence
    NONE = 2,
};

}  // namespace Kestrum::Audio
