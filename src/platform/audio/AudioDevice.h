// Where sound goes: decodes clips and hands out sources that play them.
#pragma once

#include <cstdint>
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

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::string_view Name() const = 0;
    // The clip in a file's bytes, or nullptr with the reason in error.
    virtual AudioClipPtr DecodeClip(std::string name, std::span<const std::uint8_t> bytes, std::string& error) = 0;
    virtual std::unique_ptr<AudioSource> CreateSource() = 0;
    // Frame time passes; only a device that keeps its own clock needs it.
    virtual void Advance(double /*seconds*/) {}
};

// Every clip of a resource folder (".wav" and ".ogg" files, by file name without the suffix, in
// name order), from the first resource root that has the folder. A file that cannot be decoded
// is reported and skipped.
std::vector<AudioClipPtr> LoadAudioFolder(AudioDevice& device, const TextResources& resources,
                                          std::string_view folder, Log& log);

}  // namespace Platform
