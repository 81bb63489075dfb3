#include "platform/host/sdl/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>
#include <vector>

#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace Platform {

// What the device shares with its clips and sources, so that one destroyed after the device does
// not touch a closed mixer: which mixer channels belong to a source, which source plays the
// music stream, and the log that hears of a clip that cannot be read when it is first played.
struct MixerAudioDevice::Mixer {
    bool open = true;
    Log& log;
    std::vector<bool> used;
    const AudioSource* musicSource = nullptr;

    explicit Mixer(Log& log) : log(log) {}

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

using Mixer = MixerAudioDevice::Mixer;

Mix_Chunk* DecodeChunk(std::span<const std::uint8_t> bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    // Closed here: SDL_mixer 2.6 leaves it open when it tries a file it cannot decode as music.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    if (chunk == nullptr) error = Mix_GetError();
    SDL_RWclose(rw);
    return chunk;
}

// An effect: its samples decoded in the device's format, from the bytes it was made of or, for
// a clip opened from a file, from that file when it is first played. A file that cannot be read
// then is reported once and the clip stays silent.
class MixerClip : public AudioClip {
public:
    MixerClip(std::string name, double length, Mix_Chunk* chunk) : AudioClip(std::move(name), length), m_chunk(chunk) {}
    MixerClip(std::string name, double length, std::filesystem::path file, std::shared_ptr<Mixer> mixer)
        : AudioClip(std::move(name), length), m_file(std::move(file)), m_mixer(std::move(mixer)) {}
    ~MixerClip() override {
        if (m_chunk) Mix_FreeChunk(m_chunk);
    }

    Mix_Chunk* Chunk() const {
        if (m_chunk == nullptr && !m_failed && m_mixer && m_mixer->open) {
            std::string error;
            const auto bytes = Files::ReadBytes(m_file, &error);
            m_chunk = bytes ? DecodeChunk(*bytes, error) : nullptr;
            m_failed = m_chunk == nullptr;
            if (m_failed) m_mixer->log.Error("cannot load the audio clip " + m_file.string() + ": " + error);
        }
        return m_chunk;
    }

private:
    std::filesystem::path m_file;
    std::shared_ptr<Mixer> m_mixer;
    // Decoded on the frame thread at the first play; the clip is shared as const.
    mutable Mix_Chunk* m_chunk = nullptr;
    mutable bool m_failed = false;
};

// A music track, streamed from its file by the mixer while it plays; the file is opened at the
// first play (or at once, when the length had to come from the decoder).
class MixerMusicClip : public AudioClip {
public:
    MixerMusicClip(std::string name, double length, std::filesystem::path file, std::shared_ptr<Mixer> mixer,
                   Mix_Music* stream = nullptr)
        : AudioClip(std::move(name), length), m_file(std::move(file)), m_mixer(std::move(mixer)), m_stream(stream) {}
    ~MixerMusicClip() override {
        if (m_stream) Mix_FreeMusic(m_stream);
    }

    Mix_Music* Stream() const {
        if (m_stream == nullptr && !m_failed && m_mixer->open) {
            m_stream = Mix_LoadMUS(m_file.c_str());
            m_failed = m_stream == nullptr;
            if (m_failed) m_mixer->log.Error("cannot load the audio clip " + m_file.string() + ": " + Mix_GetError());
        }
        return m_stream;
    }

private:
    std::filesystem::path m_file;
    std::shared_ptr<Mixer> m_mixer;
    mutable Mix_Music* m_stream;
    mutable bool m_failed = false;
};

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

class MixerSource : public AudioSource {
public:
    explicit MixerSource(std::shared_ptr<Mixer> mixer) : m_mixer(std::move(mixer)), m_channel(m_mixer->Take()) {
        ApplyVolume();
    }
    ~MixerSource() override {
        if (m_mixer->open && m_mixer->musicSource == this) Mix_HaltMusic();
        if (m_mixer->musicSource == this) m_mixer->musicSource = nullptr;
        m_mixer->Give(m_channel);
    }

    void Play() override {
        if (!m_mixer->open) return;
        if (const auto* music = dynamic_cast<const MixerMusicClip*>(Clip().get())) {
            Mix_Music* stream = music->Stream();
            if (stream == nullptr) return;
            m_mixer->musicSource = this;
            Mix_VolumeMusic(MixerVolume(Volume()));
            Mix_PlayMusic(stream, 0);
            return;
        }
        const auto* clip = dynamic_cast<const MixerClip*>(Clip().get());
        Mix_Chunk* chunk = clip ? clip->Chunk() : nullptr;
        if (chunk != nullptr) Mix_PlayChannel(m_channel, chunk, 0);
    }
    void Stop() override {
        if (!m_mixer->open) return;
        Mix_HaltChannel(m_channel);
        if (m_mixer->musicSource == this) {
            Mix_HaltMusic();
            m_mixer->musicSource = nullptr;
        }
    }
    bool IsPlaying() const override {
        if (!m_mixer->open || Clip() == nullptr) return false;
        return m_mixer->musicSource == this ? Mix_PlayingMusic() != 0 : Mix_Playing(m_channel) != 0;
    }

protected:
    void ApplyVolume() override {
        if (!m_mixer->open) return;
        Mix_Volume(m_channel, MixerVolume(Volume()));
        if (m_mixer->musicSource == this) Mix_VolumeMusic(MixerVolume(Volume()));
    }

private:
    std::shared_ptr<Mixer> m_mixer;
    int m_channel;
};

// What ALSA would print of a failure; nothing: the reason reaches the log through SDL's error.
void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA reports every step of a failure on standard error by itself (nine lines on a machine
// without a sound card), past the game's log. SDL loads the library when its sound starts; loaded
// first here, the same copy of it keeps quiet. Without the library there is nothing to quieten.
void QuietenAlsa() {
    // Kept loaded for the process: SDL uses it.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return;
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    const auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(QuietAlsaError);
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(Log& log, std::string& error) {
    QuietenAlsa();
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
        new MixerAudioDevice(log, frequency, channels, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8)));
}

MixerAudioDevice::MixerAudioDevice(Log& log, int frequency, int channelsPerFrame, int bytesPerSample)
    : m_mixer(std::make_shared<Mixer>(log)),
      m_frequency(frequency),
      m_channelsPerFrame(channelsPerFrame),
      m_bytesPerSample(bytesPerSample) {}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    m_mixer->open = false;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr MixerAudioDevice::DecodeClip(std::string name, std::span<const std::uint8_t> bytes, std::string& error) {
    Mix_Chunk* chunk = DecodeChunk(bytes, error);
    if (chunk == nullptr) return nullptr;
    const double bytesPerSecond = static_cast<double>(m_frequency) * m_channelsPerFrame * m_bytesPerSample;
    return std::make_shared<MixerClip>(std::move(name), bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0.0, chunk);
}

AudioClipPtr MixerAudioDevice::OpenClip(std::string name, const std::filesystem::path& file, ClipUse use,
                                        std::string& error) {
    std::string headError;
    if (const auto wav = ReadWavFileHead(file, headError)) {
        if (use == ClipUse::Music) return std::make_shared<MixerMusicClip>(std::move(name), wav->Length(), file, m_mixer);
        return std::make_shared<MixerClip>(std::move(name), wav->Length(), file, m_mixer);
    }
    if (use == ClipUse::Effect) return AudioDevice::OpenClip(std::move(name), file, use, error);
    Mix_Music* stream = Mix_LoadMUS(file.c_str());
    if (stream == nullptr) {
        error = Mix_GetError();
        return nullptr;
    }
    const double length = Mix_MusicDuration(stream);
    return std::make_shared<MixerMusicClip>(std::move(name), length > 0.0 ? length : 0.0, file, m_mixer, stream);
}

std::unique_ptr<AudioSource> MixerAudioDevice::CreateSource() { return std::make_unique<MixerSource>(m_mixer); }

}  // namespace Platform
