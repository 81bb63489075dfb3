// The kinds of particle the menu particle controller can make.
#pragma once

namespace Glimora::Word {

// Stored in scene data.
enum class ParticleType : int { FireFlies = 0 };

}  // namespace Glimora::Word
