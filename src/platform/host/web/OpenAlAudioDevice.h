// The browser's sound through emscripten's OpenAL, which plays on the page's Web Audio context:
// WAVE clips in OpenAL buffers, one OpenAL source per game source. Browsers keep a page's audio
// suspended until the player first touches it, so the host resumes it from that touch.
#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace Platform {

class OpenAlAudioDevice : public AudioDevice {
public:
    // The opened device, or nullptr with the reason in error.
    static std::unique_ptr<OpenAlAudioDevice> Open(std::string& error);
    ~OpenAlAudioDevice() override;
    OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
    OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

    std::string_view Name() const override { return "OpenAL (Web Audio)"; }
    // 8- or 16-bit PCM WAVE files (the game's sounds), mono or stereo.
    AudioClipPtr DecodeClip(std::string name, std::span<const std::uint8_t> bytes, std::string& error) override;
    std::unique_ptr<AudioSource> CreateSource() override;

    // From within a touch, click or key event: the browser lets a page start its sound only then.
    static void ResumeFromGesture();
    // A hidden page is silent; shown again, it sounds where it left off.
    static void Suspend(bool suspended);

    struct Context;

private:
    explicit OpenAlAudioDevice(std::shared_ptr<Context> context) : m_context(std::move(context)) {}

    std::shared_ptr<Context> m_context;
};

}  // namespace Platform
