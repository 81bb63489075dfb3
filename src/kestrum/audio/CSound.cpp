/*
 * Plays one clip at a time on a source, driven by per-frame updates. A request only stores the
 * clip, play count, delay and fade; UpdateSound waits out the delay, moves the volume and starts
 * the source when it is idle and plays remain. With none left it runs the stop callback and
 * resets, which deactivates the owner and so tells the managers that the player is free.
 */
#include "kestrum/audio/CSound.h"

#include "platform/audio/AudioDevice.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Kestrum::Audio {

Platform::AudioSource& CSound::Source() {
    if (!m_audioSource) {
        m_audioSource = GetWorld()->Audio().CreateSource();
        m_audioSource->SetVolume(m_sourceVolume);
    }
    return *m_audioSource;
}

void CSound::PlaySound(Platform::AudioClipPtr audioClip, int loopCount, bool isFadeInOnPlay, float delay,
                       float fadeSpeed, Action onStopCallback) {
    Source().SetClip(std::move(audioClip));
    m_delayTimer.emplace(delay);
    m_loopCount = loopCount;
    m_fadeSpeed = fadeSpeed;
    m_isFadeInOnPlay = isFadeInOnPlay;
    SetFadeInOnPlay();
    if (onStopCallback) m_onStopCallback = std::move(onStopCallback);
}

void CSound::UpdateSound(float dt) {
    if (m_delayTimer) {
        // A delay of 0 passes on the first update with a positive step, and that same update goes
        // on to start the sound.
        if (m_delayTimer->UpdateTimer(dt)) return;
        m_delayTimer.reset();
    }

    Platform::AudioSource& source = Source();
    switch (m_fadeState) {
        case AudioFadeType::IN:
            if (source.Volume() < m_maxVolume) source.SetVolume(source.Volume() + m_fadeSpeed * dt);
            else m_fadeState = AudioFadeType::NONE;
            break;
        case AudioFadeType::OUT:
            if (source.Volume() > 0.0f) {
                source.SetVolume(source.Volume() - m_fadeSpeed * dt);
            } else {
                // Silence is noticed on the update after the one that reached it, so the callback
                // comes one update later than the last volume step.
                m_fadeState = AudioFadeType::NONE;
                if (m_onDoneFadeOutCallback) {
                    // Cleared before it runs: the callback may well start the next sound on this player.
                    Action callback = std::move(m_onDoneFadeOutCallback);
                    m_onDoneFadeOutCallback = nullptr;
                    callback();
                    // A sound started by the callback waits for its own delay.
                    if (m_delayTimer) return;
                }
            }
            break;
        case AudioFadeType::NONE:
            break;
    }

    if (source.IsPlaying()) return;
    // The count drops when a play starts, not when it ends: 2 becomes 1 at the first start and 0
    // at the second, and the first idle update after that ends the sound.
    if (m_loopCount > 0) {
        --m_loopCount;
        ReplaySound();
    } else if (m_loopCount == 0) {
        if (m_onStopCallback) {
            Action callback = std::move(m_onStopCallback);
            m_onStopCallback = nullptr;
            callback();
        }
        ResetSound();
    } else if (m_fadeState != AudioFadeType::OUT) {
        // An endless sound whose clip ends during a fade-out is not started again while that fade
        // lasts.
        ReplaySound();
    }
}

void CSound::ResetSound() {
    Platform::AudioSource& source = Source();
    source.Stop();
    source.SetClip(nullptr);
    m_isFadeInOnPlay = false;
    source.SetVolume(m_maxVolume);
    m_loopCount = 0;
    m_delayTimer.reset();
    m_fadeState = AudioFadeType::NONE;
    m_onDoneFadeOutCallback = nullptr;
    m_onStopCallback = nullptr;
    Owner().SetActive(false);
}

void CSound::StopFadeSound(float fadeSpeed, Action onFadeOutCallback) {
    m_fadeState = AudioFadeType::OUT;
    m_fadeSpeed = fadeSpeed;
    m_onDoneFadeOutCallback = std::move(onFadeOutCallback);
}

void CSound::FadeSound(AudioFadeType fadeType, float fadeSpeed) {
    m_fadeState = fadeType;
    m_fadeSpeed = fadeSpeed;
}

// The fade-in is set up again after every start, so each repeat of a sound that fades in rises
// from silence.
void CSound::ReplaySound() {
    Source().Play();
    SetFadeInOnPlay();
}

void CSound::SetFadeInOnPlay() {
    if (!m_isFadeInOnPlay) return;
    Source().SetVolume(0.0f);
    m_fadeState = AudioFadeType::IN;
}

float CSound::Volume() const { return m_audioSource ? m_audioSource->Volume() : m_sourceVolume; }

void CSound::SetVolume(float volume) {
    Source().SetVolume(volume);
    // Read back from the source, so the maximum is the value the source really took.
    m_maxVolume = Source().Volume();
}

bool CSound::IsPlaying() const { return m_audioSource && m_audioSource->IsPlaying(); }

std::string_view CSound::GetAudioName() const {
    return m_audioSource && m_audioSource->Clip() ? std::string_view(m_audioSource->Clip()->Name()) : std::string_view();
}

}  // namespace Kestrum::Audio
