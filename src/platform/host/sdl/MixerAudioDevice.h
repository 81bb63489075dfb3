// The sound card through SDL2_mixer: every source owns one mixer channel for its whole life.
#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace Platform {

class MixerAudioDevice : public AudioDevice {
public:
    // The opened output device, or nullptr with SDL's reason in error.
    static std::unique_ptr<MixerAudioDevice> Open(std::string& error);
    ~MixerAudioDevice() override;

    std::string_view Name() const override { return "SDL2_mixer"; }
    AudioClipPtr DecodeClip(std::string name, std::span<const std::uint8_t> bytes, std::string& error) override;
    std::unique_ptr<AudioSource> CreateSource() override;

    struct Channels;

private:
    MixerAudioDevice(int frequency, int channelsPerFrame, int bytesPerSample);

    std::shared_ptr<Channels> m_channels;
    int m_frequency;
    int m_channelsPerFrame;
    int m_bytesPerSample;
};

}  // namespace Platform
