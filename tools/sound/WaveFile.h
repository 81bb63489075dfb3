// WAV output: RIFF, 16-bit PCM, interleaved channels, at the game's sample rate.
#pragma once

#include <filesystem>
#include <string>

#include "Sound.h"

namespace Glimora::Sound {

// The file's bytes. Samples are rounded to the nearest step; anything beyond full scale is held
// at full scale rather than wrapping round.
std::string EncodeWave(const Sound& sound);

// Writes the file; on failure returns the reason, on success an empty string.
std::string WriteWave(const std::filesystem::path& file, const Sound& sound);

}  // namespace Glimora::Sound
