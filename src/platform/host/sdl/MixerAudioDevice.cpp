#include "platform/host/sdl/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <vector>

namespace Platform {

// Which mixer channels belong to a source; shared with the sources so that one destroyed after
// the device does not touch a closed mixer.
struct MixerAudioDevice::Channels {
    bool open = true;
    std::vector<bool> used;

    int Take() {
        for (std::size_t i = 0; i < used.size(); ++i)
            if (!used[i]) {
                used[i] = true;
                return static_cast<int>(i);
            }
        used.push_back(true);
        Mix_AllocateChannels(static_cast<int>(used.size()));
        return static_cast<int>(used.size() - 1);
    }
    void Give(int channel) {
        if (!open) return;
        Mix_HaltChannel(channel);
        used[static_cast<std::size_t>(channel)] = false;
    }
};

namespace {

class MixerClip : public AudioClip {
public:
    MixerClip(std::string name, double length, Mix_Chunk* chunk) : AudioClip(std::move(name), length), m_chunk(chunk) {}
    ~MixerClip() override { Mix_FreeChunk(m_chunk); }
    Mix_Chunk* Chunk() const { return m_chunk; }

private:
    Mix_Chunk* m_chunk;
};

class MixerSource : public AudioSource {
public:
    explicit MixerSource(std::shared_ptr<MixerAudioDevice::Channels> channels)
        : m_channels(std::move(channels)), m_channel(m_channels->Take()) {
        ApplyVolume();
    }
    ~MixerSource() override { m_channels->Give(m_channel); }

    void Play() override {
        const auto* clip = dynamic_cast<const MixerClip*>(Clip().get());
        if (clip == nullptr || !m_channels->open) return;
        Mix_PlayChannel(m_channel, clip->Chunk(), 0);
    }
    void Stop() override {
        if (m_channels->open) Mix_HaltChannel(m_channel);
    }
    bool IsPlaying() const override { return m_channels->open && Clip() != nullptr && Mix_Playing(m_channel) != 0; }

protected:
    void ApplyVolume() override {
        if (m_channels->open) Mix_Volume(m_channel, static_cast<int>(std::lround(Volume() * MIX_MAX_VOLUME)));
    }

private:
    std::shared_ptr<MixerAudioDevice::Channels> m_channels;
    int m_channel;
};

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Channels are handed out one per source; none are set aside for SDL_mixer's own use.
    Mix_AllocateChannels(0);
    return std::unique_ptr<MixerAudioDevice>(
        new MixerAudioDevice(frequency, channels, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8)));
}

MixerAudioDevice::MixerAudioDevice(int frequency, int channelsPerFrame, int bytesPerSample)
    : m_channels(std::make_shared<Channels>()),
      m_frequency(frequency),
      m_channelsPerFrame(channelsPerFrame),
      m_bytesPerSample(bytesPerSample) {}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    m_channels->open = false;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr MixerAudioDevice::DecodeClip(std::string name, std::span<const std::uint8_t> bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (chunk == nullptr) {
        error = Mix_GetError();
        return nullptr;
    }
    const double bytesPerSecond = static_cast<double>(m_frequency) * m_channelsPerFrame * m_bytesPerSample;
    return std::make_shared<MixerClip>(std::move(name), bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0.0, chunk);
}

std::unique_ptr<AudioSource> MixerAudioDevice::CreateSource() { return std::make_unique<MixerSource>(m_channels); }

}  // namespace Platform
