// One sound player: drives a platform audio source and adds a start delay, fades and a play count.
// Its scene object is active while it holds a sound and inactive while it is free.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kestrum/audio/AudioFadeType.h"
#include "kestrum/chrono/Timer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace Kestrum::Audio {

class CSound : public Platform::ComponentOf<CSound> {
public:
    using Action = std::function<void()>;

    CSound() = default;
    // A copy gets its own source; what it plays is not copied.
    CSound(const CSound& other) : ComponentOf(other), m_sourceVolume(other.m_sourceVolume) {}

    // Takes the clip and the play settings; the next update starts it once the delay has passed.
    // A missing callback keeps the one already stored.
    void PlaySound(Platform::AudioClipPtr audioClip, int loopCount, bool isFadeInOnPlay, float delay, float fadeSpeed,
                   Action onStopCallback);
    void UpdateSound(float dt);
    // Silent, without a clip, back at the maximum volume, callbacks dropped unrun, object inactive.
    void ResetSound();
    void StopSoundImmediate() { ResetSound(); }
    void StopFadeSound(float fadeSpeed, Action onFadeOutCallback);
    void FadeSound(AudioFadeType fadeType, float fadeSpeed);
    void ReplaySound();
    void SetFadeInOnPlay();

    float Volume() const;
    // Sets the maximum as well: a fade-in rises to it and a reset restores it.
    void SetVolume(float volume);
    bool IsPlaying() const;
    // The clip's name, or empty without a clip.
    std::string_view GetAudioName() const;

    Platform::AudioSource& Source();
    AudioFadeType FadeState() const { return m_fadeState; }
    float MaxVolume() const { return m_maxVolume; }
    int LoopCount() const { return m_loopCount; }
    bool HasStopCallback() const { return static_cast<bool>(m_onStopCallback); }
    bool IsDelayPending() const { return m_delayTimer.has_value(); }

    // Scene data: the source's volume when it is created.
    float m_sourceVolume = 1.0f;

private:
    std::unique_ptr<Platform::AudioSource> m_audioSource;
    // Held in place, so that a request allocates nothing for its delay.
    std::optional<Chrono::Timer> m_delayTimer;
    int m_loopCount = 0;
    float m_fadeSpeed = 0.0f;
    AudioFadeType m_fadeState = AudioFadeType::IN;
    float m_maxVolume = 0.0f;
    bool m_isFadeInOnPlay = false;
    Action m_onDoneFadeOutCallback;
    Action m_onStopCallback;
};

}  // namespace Kestrum::Audio
