// The sound effects: short clips played by name on a fixed pool of players.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kestrum/audio/CSound.h"
#include "kestrum/audio/IAudioManager.h"
#include "kestrum/audio/SfxData.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace Kestrum::Audio {

class SfxManager : public Platform::ComponentOf<SfxManager>, public IAudioManager {
public:
    // Effects that fade in rise at this many volume units per second.
    static constexpr float kFadeSpeed = 0.5f;

    SfxManager() = default;
    // A copy loads its own clips.
    SfxManager(const SfxManager& other)
        : ComponentOf(other), IAudioManager(other), m_sources(other.m_sources), m_path(other.m_path), m_volume(other.m_volume) {}
    void RemapReferences(const Platform::CloneMap& map) override { map.RemapAll(m_sources); }

    float Volume() const override { return m_volume; }
    void SetVolume(float volume) override;
    void InitAudioManager() override;
    void OnChangeScene(int) override {}
    void UpdateAudio(float dt) override;

    // loopCount is the number of plays (1 once, negative until stopped, 0 never heard); the
    // callback runs once after the last play. An unknown name or a busy pool: nothing happens.
    void PlaySound(std::string_view audioClipName, int loopCount, float delay, bool isFade,
                   std::function<void()> onStopCallback);
    void PlaySound(const SfxData& sfxData);
    void PlaySound(std::span<const SfxData> sfxData);
    void StopAllAudio();
    // With isFade, fades out at `delay` volume units per second (a rate, despite the name).
    void StopAudioByName(std::string_view audioClipName, bool isFade, float delay);
    bool IsSoundPlaying(std::string_view audioClipName) const;
    // The first free player, now busy; nullptr when all are.
    CSound* GetAvailableSound();

    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }

    // Scene data.
    std::vector<CSound*> m_sources;  // the pool; never grows
    std::string m_path;              // resource folder of the clips

private:
    const Platform::AudioClipPtr* FindClip(std::string_view name) const;

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Platform::AudioClipPtr, NameHash, std::equal_to<>> m_audioClips;
    float m_volume = 0.0f;
};

}  // namespace Kestrum::Audio
