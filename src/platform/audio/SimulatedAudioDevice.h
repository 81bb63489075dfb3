// A device without speakers for headless runs and tests: a playing source is "playing" for exactly
// its clip's length in frame time, so everything timed by sound is deterministic.
#pragma once

#include <map>
#include <memory>

#include "platform/audio/AudioDevice.h"

namespace Platform {

class SimulatedAudioDevice : public AudioDevice {
public:
    SimulatedAudioDevice();

    std::string_view Name() const override { return "simulated"; }
    // Reads the length from a WAV file's header; other formats are refused.
    AudioClipPtr DecodeClip(std::string name, std::span<const std::uint8_t> bytes, std::string& error) override;
    // Only the length matters here, so only the file's head is read.
    AudioClipPtr OpenClip(std::string name, const std::filesystem::path& file, ClipUse use, std::string& error) override;
    std::unique_ptr<AudioSource> CreateSource() override;
    void Advance(double seconds) override;

    double Now() const { return m_state->clock; }
    // How many times sources have started a clip of that name, so tests can count plays.
    int PlaysOf(std::string_view clipName) const;
    // A clip of the given length, for tests that need no file.
    static AudioClipPtr MakeClip(std::string name, double lengthSeconds);

    // The clock and the play counts, shared with the sources.
    struct State {
        double clock = 0.0;
        std::map<std::string, int, std::less<>> plays;
    };

private:
    // Shared with the sources, so a source that outlives its device still answers.
    std::shared_ptr<State> m_state;
};

}  // namespace Platform
