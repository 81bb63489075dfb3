// One voice of an audio device: a clip, a volume from 0 to 1, play from the start, stop.
#pragma once

#include "platform/audio/AudioClip.h"

namespace Platform {

class AudioSource {
public:
    virtual ~AudioSource() = default;

    // A new clip stops whatever was playing; nullptr leaves the source without one.
    void SetClip(AudioClipPtr clip) {
        Stop();
        m_clip = std::move(clip);
    }
    const AudioClipPtr& Clip() const { return m_clip; }

    // Clamped to 0..1; a value that is not a number counts as silence.
    void SetVolume(float volume) {
        m_volume = volume >= 0.0f ? (volume <= 1.0f ? volume : 1.0f) : 0.0f;
        ApplyVolume();
    }
    float Volume() const { return m_volume; }

    // Starts the clip from its beginning (again, if it was playing); nothing without a clip.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;

protected:
    virtual void ApplyVolume() {}

private:
    AudioClipPtr m_clip;
    float m_volume = 1.0f;
};

}  // namespace Platform
