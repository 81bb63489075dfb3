/*
 * Plays clips against a simulated clock instead of real sound. The device reads only a clip's
 * length from WAV data, and Advance moves the clock that its sources compare with their own start
 * time. Clock and play counts live in one shared State, so each source sees time pass without
 * being updated itself.
 */
#include "platform/audio/SimulatedAudioDevice.h"

#include "platform/audio/WavFile.h"

namespace Platform {

namespace {

using State = SimulatedAudioDevice::State;

class SimulatedSource : public AudioSource {
public:
    explicit SimulatedSource(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    void Play() override {
        // Without a clip the source stays silent and nothing is counted. Otherwise each call
        // counts as a new play and restarts the timing, even if the clip was still playing.
        m_playing = Clip() != nullptr;
        m_startedAt = m_state->clock;
        if (m_playing) {
            const auto it = m_state->plays.find(Clip()->Name());
            if (it != m_state->plays.end()) ++it->second;
            else m_state->plays.emplace(Clip()->Name(), 1);
        }
    }
    void Stop() override { m_playing = false; }
    bool IsPlaying() const override {
        // The comparison keeps a small tolerance so that a clip of n frames of 1/60 s ends after
        // exactly n frames, whatever rounding the sum of the frame times has picked up.
        return m_playing && Clip() != nullptr && m_state->clock - m_startedAt < Clip()->Length() - 1e-9;
    }

private:
    std::shared_ptr<State> m_state;
    double m_startedAt = 0.0;
    bool m_playing = false;
};

}  // namespace

SimulatedAudioDevice::SimulatedAudioDevice() : m_state(std::make_shared<State>()) {}

AudioClipPtr SimulatedAudioDevice::DecodeClip(std::string name, std::span<const std::uint8_t> bytes, std::string& error) {
    const auto info = ParseWav(bytes, &error);
    if (!info) return nullptr;
    return MakeClip(std::move(name), info->Length());
}

AudioClipPtr SimulatedAudioDevice::OpenClip(std::string name, const std::filesystem::path& file, ClipUse,
                                            std::string& error) {
    const auto info = ReadWavFileHead(file, error);
    if (!info) return nullptr;
    return MakeClip(std::move(name), info->Length());
}

std::unique_ptr<AudioSource> SimulatedAudioDevice::CreateSource() { return std::make_unique<SimulatedSource>(m_state); }

void SimulatedAudioDevice::Advance(double seconds) {
    // Zero and negative steps are ignored, so the clock never runs backwards.
    if (seconds > 0) m_state->clock += seconds;
}

int SimulatedAudioDevice::PlaysOf(std::string_view clipName) const {
    const auto it = m_state->plays.find(clipName);
    return it == m_state->plays.end() ? 0 : it->second;
}

AudioClipPtr SimulatedAudioDevice::MakeClip(std::string name, double lengthSeconds) {
    return std::make_shared<AudioClip>(std::move(name), lengthSeconds);
}

}  // namespace Platform
