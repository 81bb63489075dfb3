/*
 * Turns sound files into clips through whichever device is given. LoadAudioFolder picks the
 * folder, lists its sound files and passes each to the device's OpenClip; the version here reads
 * the whole file and hands the bytes to DecodeClip, unless a device overrides it.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/resources/TextResources.h"

namespace Platform {

// The intended use is ignored, because the file is read and decoded in full either way.
AudioClipPtr AudioDevice::OpenClip(std::string name, const std::filesystem::path& file, ClipUse, std::string& error) {
    const auto bytes = Files::ReadBytes(file, &error);
    return bytes ? DecodeClip(std::move(name), *bytes, error) : nullptr;
}

std::vector<AudioClipPtr> LoadAudioFolder(AudioDevice& device, const TextResources& resources, std::string_view folder,
                                          Log& log, ClipUse use) {
    std::vector<AudioClipPtr> clips;
    for (const std::filesystem::path& root : resources.Roots()) {
        const std::filesystem::path directory = root / folder;
        std::error_code ec;
        if (!std::filesystem::is_directory(directory, ec)) continue;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
            const std::string suffix = entry.path().extension().string();
            if ((suffix == ".wav" || suffix == ".ogg") && entry.is_regular_file(ec)) files.push_back(entry.path());
        }
        // Directory iteration has no specified order, so sorting is what makes the clip order
        // repeatable.
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& file : files) {
            std::string error;
            AudioClipPtr clip = device.OpenClip(file.stem().string(), file, use, error);
            if (clip) clips.push_back(std::move(clip));
            else log.Error("cannot load the audio clip " + file.string() + ": " + error);
        }
        // The first root with the folder decides, even if no clip came out of it; later roots are
        // not merged in.
        return clips;
    }
    log.Info("no audio folder " + std::string(folder) + " in the resources; its sounds stay silent");
    return clips;
}

}  // namespace Platform
