/*
 * Plays WAVE sounds through a single OpenAL context. Open makes the device and its context,
 * DecodeClip copies a file's samples into an OpenAL buffer owned by the clip, and a source plays a
 * clip by attaching that buffer. Device, clips and sources share one context record; its flag goes
 * down when the device is destroyed, and from then on clips and sources make no OpenAL calls.
 * Pausing and resuming the page's sound goes past OpenAL to the Web Audio contexts themselves.
 */
#include "platform/host/web/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten.h>

#include "platform/audio/WavFile.h"

namespace Platform {

// The device and its context; shared with the clips and sources, so that one let go after the
// device does not touch a closed context.
struct OpenAlAudioDevice::Context {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool open = true;
};

namespace {

class OpenAlClip : public AudioClip {
public:
    OpenAlClip(std::string name, double length, ALuint buffer, std::shared_ptr<OpenAlAudioDevice::Context> context)
        : AudioClip(std::move(name), length), m_buffer(buffer), m_context(std::move(context)) {}
    ~OpenAlClip() override {
        if (m_context->open) alDeleteBuffers(1, &m_buffer);
    }
    ALuint Buffer() const { return m_buffer; }

private:
    ALuint m_buffer;
    std::shared_ptr<OpenAlAudioDevice::Context> m_context;
};

class OpenAlSource : public AudioSource {
public:
    OpenAlSource(ALuint source, std::shared_ptr<OpenAlAudioDevice::Context> context)
        : m_source(source), m_context(std::move(context)) {
        ApplyVolume();
    }
    ~OpenAlSource() override {
        if (m_context->open) alDeleteSources(1, &m_source);
    }

    void Play() override {
        // The cast gives nullptr for no clip and for a clip of another device's type alike;
        // neither has a buffer to play.
        const auto* clip = dynamic_cast<const OpenAlClip*>(Clip().get());
        if (clip == nullptr || !m_context->open) return;
        // OpenAL refuses a new buffer on a source that is playing or paused, so it is stopped
        // first. Playing again therefore starts the sound from its beginning.
        alSourceStop(m_source);
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(clip->Buffer()));
        alSourcePlay(m_source);
    }
    void Stop() override {
        if (m_context->open) alSourceStop(m_source);
    }
    bool IsPlaying() const override {
        if (!m_context->open || Clip() == nullptr) return false;
        // Starts as stopped, so a query that fails reads as not playing.
        ALint state = AL_STOPPED;
        alGetSourcei(m_source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

protected:
    void ApplyVolume() override {
        if (m_context->open) alSourcef(m_source, AL_GAIN, Volume());
    }

private:
    ALuint m_source;
    std::shared_ptr<OpenAlAudioDevice::Context> m_context;
};

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(std::string& error) {
    auto context = std::make_shared<Context>();
    context->device = alcOpenDevice(nullptr);
    if (context->device == nullptr) {
        error = "the browser has no Web Audio";
        return nullptr;
    }
    context->context = alcCreateContext(context->device, nullptr);
    if (context->context == nullptr || alcMakeContextCurrent(context->context) != ALC_TRUE) {
        error = "no OpenAL context could be made";
        if (context->context != nullptr) alcDestroyContext(context->context);
        alcCloseDevice(context->device);
        return nullptr;
    }
    // For the page's tests: whether the browser lets the sound play yet.
    EM_ASM({ Module.glimoraAudioState = () => Object.values(AL.contexts).map((c) => c.audioCtx.state).join(); });
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::move(context)));
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    // The flag goes down first, so clips and sources that outlive the device leave OpenAL alone.
    // The context is then made not current, since a current one must not be destroyed, and the
    // device is closed last.
    m_context->open = false;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context->context);
    alcCloseDevice(m_context->device);
}

AudioClipPtr OpenAlAudioDevice::DecodeClip(std::string name, std::span<const std::uint8_t> bytes, std::string& error) {
    const std::optional<WavInfo> info = ParseWav(bytes, &error);
    if (!info) return nullptr;
    if (info->channels != 1 && info->channels != 2) {
        error = "only mono and stereo sounds are played";
        return nullptr;
    }
    if (info->bitsPerSample != 8 && info->bitsPerSample != 16) {
        error = "only 8- and 16-bit sounds are played in the browser";
        return nullptr;
    }
    // subspan checks nothing: the range ParseWav reports has to lie inside bytes.
    const auto data = bytes.subspan(info->dataOffset, info->dataBytes);
    const ALenum format = info->channels == 1 ? (info->bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16)
                                              : (info->bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so bytes may go after the call.
    alBufferData(buffer, format, data.data(), static_cast<ALsizei>(data.size()), info->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        error = "OpenAL refused the sound's samples";
        return nullptr;
    }
    return std::make_shared<OpenAlClip>(std::move(name), info->Length(), buffer, m_context);
}

std::unique_ptr<AudioSource> OpenAlAudioDevice::CreateSource() {
    ALuint source = 0;
    alGenSources(1, &source);
    return std::make_unique<OpenAlSource>(source, m_context);
}

// Wakes suspended contexts only, and not while Suspend(true) holds them: a touch must not bring
// back the sound of a page that was silenced.
void OpenAlAudioDevice::ResumeFromGesture() {
    EM_ASM({
        for (const id in AL.contexts) {
            const audio = AL.contexts[id].audioCtx;
            if (audio.state === "suspended" && !Module.glimoraAudioHeld) audio.resume();
        }
    });
}

// $0 is the suspended argument. The held flag is set before the contexts change and stays until
// the next call, for ResumeFromGesture to read.
void OpenAlAudioDevice::Suspend(bool suspended) {
    EM_ASM({
        Module.glimoraAudioHeld = $0 !== 0;
        for (const id in AL.contexts) {
            const audio = AL.contexts[id].audioCtx;
            if ($0) audio.suspend(); else audio.resume();
        }
    }, suspended);
}

}  // namespace Platform
