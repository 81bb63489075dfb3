// The sound card through SDL2_mixer: every source owns one mixer channel for its whole life, and
// music plays on the mixer's one music stream, read from its file as it plays.
#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace Platform {

class MixerAudioDevice : public AudioDevice {
public:
    // The opened output device, or nullptr with SDL's reason in error. A clip whose file cannot
    // be read when it is first played says so in the log.
    static std::unique_ptr<MixerAudioDevice> Open(Log& log, std::string& error);
    ~MixerAudioDevice() override;

    std::string_view Name() const override { return "SDL2_mixer"; }
    AudioClipPtr DecodeClip(std::string name, std::span<const std::uint8_t> bytes, std::string& error) override;
    // A WAV file's head only: an effect's samples are read and decoded when it is first played,
    // a music track is streamed from its file. Other formats are decoded whole now (effects) or
    // opened as a stream now (music), since their length is only known from the decoder.
    AudioClipPtr OpenClip(std::string name, const std::filesystem::path& file, ClipUse use, std::string& error) override;
    std::unique_ptr<AudioSource> CreateSource() override;

    struct Mixer;

private:
    MixerAudioDevice(Log& log, int frequency, int channelsPerFrame, int bytesPerSample);

    std::shared_ptr<Mixer> m_mixer;
    int m_frequency;
    int m_channelsPerFrame;
    int m_bytesPerSample;
};

}  // namespace Platform
