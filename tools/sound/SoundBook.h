// Every clip of the game in manifest order, and rendering them all into the audio folder.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Sound.h"

namespace Glimora::Sound {

enum class ClipKind {
    Effect,  // a one-shot: normalised, and faded in and out on silence
    Music,   // a loop: brought to a set loudness and turned to start quietly; a fade would break the seam
};

struct ClipJob {
    std::string name;
    std::string folder;  // "sfx" or "bgm", below the audio folder
    ClipKind kind = ClipKind::Effect;
    double seconds = 0;  // the intended length; the clip is this many samples, rounded once
    std::function<Sound(std::size_t frames)> render;
};

struct RenderedClip {
    std::string name, folder, file;  // file relative to the audio folder
    int channels = 1;
    double seconds = 0;
    std::size_t frames = 0;
    float peakDecibels = 0, rmsDecibels = 0;
};

// Every clip is mastered 8 dB under where it would stand on its own: the game plays two effects
// at once (letters and a word, a coin over the next swipe, the fanfare and the fireworks) over
// the music, and the sum of them all must stay under full scale, where the mixer clips.
constexpr float kMixHeadroomDecibels = 8.f;
// Effects peak here.
constexpr float kEffectPeakDecibels = -3.f - kMixHeadroomDecibels;
// Both music loops play at the same moderate loudness, under the effects, as long as their peaks
// stay under the ceiling.
constexpr float kMusicRmsDecibels = -18.f - kMixHeadroomDecibels;
constexpr float kMusicPeakCeilingDecibels = -2.f - kMixHeadroomDecibels;

std::vector<ClipJob> AllClipJobs();

// Renders a job and applies its kind's finish (level and fades).
Sound RenderClip(const ClipJob& job);

// Renders every clip into <audioDir>/<folder>/<name>.wav, then writes <audioDir>/sounds.json.
// The manifest goes last so that it only ever names finished files. Returns the clips written and
// the problems met (none on success).
std::vector<RenderedClip> WriteAllSounds(const std::filesystem::path& audioDir, std::vector<std::string>& problems);

nlohmann::ordered_json Manifest(const std::vector<RenderedClip>& clips);

}  // namespace Glimora::Sound
