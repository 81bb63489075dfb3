// The sound effects: short clips played by name on a fixed pool of players.
#pragma once

#include <cstdint>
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
    // Copies of one clip asked for in the same frame (letters typed at once) would start on the
    // same sample and only make one louder sound, which clips: each further copy starts this much
    // later than the one before, a little over a frame at 60 frames a second.
    static constexpr float kSameClipSpacing = 0.02f;

    SfxManager() = default;
    // A copy loads its own clips.
    SfxManager(const SfxManager& other)
        : ComponentOf(other),
          IAudioManager(other),
          m_sources(other.m_sources),
          m_path(other.m_path),
          m_shortSoundSeconds(other.m_shortSoundSeconds),
          m_volume(other.m_volume) {}
    void RemapReferences(const Platform::CloneMap& map) override { map.RemapAll(m_sources); }

    float Volume() const override { return m_volume; }
    void SetVolume(float volume) override;
    void InitAudioManager() override;
    void OnChangeScene(int) override {}
    void UpdateAudio(float dt) override;

    // loopCount is the number of plays (1 once, negative until stopped, 0 never heard); the
    // callback runs once after the last play. An unknown name: nothing happens. With every player
    // busy the request takes the player of the oldest short one-shot (see m_shortSoundSeconds);
    // without one it is dropped.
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
    // A full pool gives up a sound that plays once, waits for no callback and is at most this
    // long: a blip whose end nobody misses. Longer ones and endless ones always play out.
    float m_shortSoundSeconds = 0.5f;

private:
    // What the pool remembers of the request each player is serving.
    struct Request {
        std::uint64_t order = 0;  // counts requests, so the oldest is the smallest
        std::uint64_t frame = 0;
        float delay = 0.0f;  // as asked, before any spacing from copies
        int plays = 0;       // the loop count asked for
    };

    const Platform::AudioClipPtr* FindClip(std::string_view name) const;
    // The busy player of the oldest short one-shot, reset and busy again; nullptr if there is none.
    CSound* TakeOldestShortSound();
    // How many players were given this clip with this delay in the current frame.
    int CopiesAskedThisFrame(std::string_view audioClipName, float delay) const;
    Request* RequestOf(const CSound* sound);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Platform::AudioClipPtr, NameHash, std::equal_to<>> m_audioClips;
    std::vector<Request> m_requests;  // beside m_sources, one per player
    std::uint64_t m_requestCount = 0;
    float m_volume = 0.0f;
};

}  // namespace Kestrum::Audio
