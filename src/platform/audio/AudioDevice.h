// Where sound goes: opens and decodes clips and hands out sources that play them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace Platform {

class Log;
class TextResources;

// What a clip is for: an effect is played often and at once, so its samples are kept decoded
// once read; a music track is long and one plays at a time, so it may be streamed from its file.
enum class ClipUse { Effect, Music };

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::string_view Name() const = 0;
    // The clip in a file's bytes, or nullptr with the reason in error.
    virtual AudioClipPtr DecodeClip(std::string name, std::span<const std::uint8_t> bytes, std::string& error) = 0;
    // The clip of a sound file, or nullptr with the reason in error. This one reads and decodes the
    // whole file at once; a device may read only the file's head here and its samples when the
    // clip is first played (or, for music, while it plays), so that opening every clip of the
    // game costs a few KiB each.
    virtual AudioClipPtr OpenClip(std::string name, const std::filesystem::path& file, ClipUse use, std::string& error);
    virtual std::unique_ptr<AudioSource> CreateSource() = 0;
    // Frame time passes; only a device that keeps its own clock needs it.
    virtual void Advance(double /*seconds*/) {}
};

// Every clip of a resource folder (".wav" and ".ogg" files, by file name without the suffix, in
// name order), from the first resource root that has the folder, opened by the device for the
// given use. A file that cannot be opened is reported and skipped.
std::vector<AudioClipPtr> LoadAudioFolder(AudioDevice& device, const TextResources& resources,
                                          std::string_view folder, Log& log, ClipUse use = ClipUse::Effect);

}  // namespace Platform
