// The music: one playlist per scene index, played in order and cycled, with a fade-out of the old
// track when the scene changes.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "kestrum/audio/AudioFadeType.h"
#include "kestrum/audio/BgmLevelData.h"
#include "kestrum/audio/CSound.h"
#include "kestrum/audio/IAudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace Kestrum::Audio {

class BgmManager : public Platform::ComponentOf<BgmManager>, public IAudioManager {
public:
    // Music always fades at this many volume units per second, in and out.
    static constexpr float kFadeSpeed = 1.0f;

    BgmManager() = default;
    // A copy loads its own clips and starts without a playlist.
    BgmManager(const BgmManager& other)
        : ComponentOf(other), IAudioManager(other), m_sourceSound(other.m_sourceSound), m_bgms(other.m_bgms), m_path(other.m_path) {}
    void RemapReferences(const Platform::CloneMap& map) override { map.Remap(m_sourceSound); }

    float Volume() const override;
    void SetVolume(float volume) override;
    void InitAudioManager() override;
    void OnChangeScene(int level) override;
    void UpdateAudio(float dt) override;

    void Play(const BgmLevelData& bgmData);
    void Fade(AudioFadeType fadeType, float fadeSpeed);
    // Stops the music at once; it stays off until a change to another scene index.
    void Stop();

    int CurrentIndex() const { return m_bgmIndex; }
    int CurrentTrack() const { return m_bgmCount; }

    // Scene data.
    CSound* m_sourceSound = nullptr;
    std::vector<BgmLevelsData> m_bgms;  // element i: the playlist of the scene with build index i
    std::string m_path;                 // resource folder of the music clips

private:
    std::unordered_map<std::string, Platform::AudioClipPtr> m_audioClips;
    int m_bgmIndex = -1;
    int m_bgmCount = 0;
    bool m_isMute = false;
};

}  // namespace Kestrum::Audio
