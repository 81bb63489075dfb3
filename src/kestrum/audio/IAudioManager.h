// One part of the audio system (music, effects): loaded once, told of scene changes, updated per frame.
#pragma once

namespace Kestrum::Audio {

class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void InitAudioManager() = 0;
    virtual void OnChangeScene(int idx) = 0;
    virtual void UpdateAudio(float dt) = 0;
};

}  // namespace Kestrum::Audio
