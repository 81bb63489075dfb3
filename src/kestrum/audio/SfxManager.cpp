/*
 * Plays named clips on a fixed set of players. A request finds its clip, takes an inactive player
 * or else cuts off an older blip, notes itself in the slot beside that player and hands over clip
 * and settings; UpdateAudio then lets the sound start, fade and end. Players and slots are matched
 * by index, so InitAudioManager, which loads the clips and sizes the slots, must run before any
 * request, and the pool must keep its order afterwards.
 */
#include "kestrum/audio/SfxManager.h"

#include "platform/audio/AudioDevice.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Kestrum::Audio {

void SfxManager::InitAudioManager() {
    Platform::World& world = *GetWorld();
    for (Platform::AudioClipPtr& clip : Platform::LoadAudioFolder(world.Audio(), world.Resources(), m_path, world.GetLog())) {
        // Copied because the clip is moved away in the next statement, which may still need the
        // name for the error. Of two clips with one name, the first stays.
        const std::string name = clip->Name();
        if (!m_audioClips.emplace(name, std::move(clip)).second) world.GetLog().Error("two sound clips are called " + name);
    }
    for (CSound* sound : m_sources)
        if (sound) sound->Owner().SetActive(false);
    m_requests.assign(m_sources.size(), Request{});
}

void SfxManager::SetVolume(float volume) {
    m_volume = volume;
    for (CSound* sound : m_sources)
        if (sound) sound->SetVolume(volume);
}

// Idle players are updated too: with no plays left they only reset themselves again.
void SfxManager::UpdateAudio(float dt) {
    for (CSound* sound : m_sources)
        if (sound) sound->UpdateSound(dt);
}

const Platform::AudioClipPtr* SfxManager::FindClip(std::string_view name) const {
    const auto it = m_audioClips.find(name);
    return it == m_audioClips.end() ? nullptr : &it->second;
}

void SfxManager::PlaySound(std::string_view audioClipName, int loopCount, float delay, bool isFade,
                           std::function<void()> onStopCallback) {
    const Platform::AudioClipPtr* clip = FindClip(audioClipName);
    if (clip == nullptr) return;
    CSound* sound = GetAvailableSound();
    if (sound == nullptr) sound = TakeOldestShortSound();
    if (sound == nullptr) return;
    const std::uint64_t frame = GetWorld()->FrameCount();
    // Counted before this request is recorded, so it does not count itself. Three requests for one
    // clip in the same frame, all with delay 0, wait 0, 0.02 and 0.04 seconds.
    const int copies = CopiesAskedThisFrame(audioClipName, delay);
    if (Request* request = RequestOf(sound)) *request = Request{++m_requestCount, frame, delay, loopCount};
    sound->PlaySound(*clip, loopCount, isFade, delay + static_cast<float>(copies) * kSameClipSpacing, kFadeSpeed,
                     std::move(onStopCallback));
}

// Goes by the plays asked for, not those left, and can also take a sound still waiting for its
// delay. With a limit of 0.5 seconds and one-shots of 2 seconds (order 1), 0.3 seconds (order 4)
// and 0.2 seconds (order 7), order 4 is taken.
CSound* SfxManager::TakeOldestShortSound() {
    CSound* oldest = nullptr;
    std::uint64_t oldestOrder = 0;
    for (std::size_t i = 0; i < m_sources.size() && i < m_requests.size(); ++i) {
        CSound* sound = m_sources[i];
        const Request& request = m_requests[i];
        if (sound == nullptr || !sound->Owner().ActiveSelf() || request.plays != 1 || sound->HasStopCallback()) continue;
        const Platform::AudioClipPtr& clip = sound->Source().Clip();
        if (clip == nullptr || clip->Length() > m_shortSoundSeconds) continue;
        if (oldest == nullptr || request.order < oldestOrder) {
            oldest = sound;
            oldestOrder = request.order;
        }
    }
    if (oldest == nullptr) return nullptr;
    oldest->ResetSound();
    // ResetSound has just marked the player free; without this the next request could be given the
    // same one.
    oldest->Owner().SetActive(true);
    return oldest;
}

int SfxManager::CopiesAskedThisFrame(std::string_view audioClipName, float delay) const {
    const std::uint64_t frame = GetWorld()->FrameCount();
    int copies = 0;
    for (std::size_t i = 0; i < m_sources.size() && i < m_requests.size(); ++i) {
        const CSound* sound = m_sources[i];
        const Request& request = m_requests[i];
        if (sound && sound->Owner().ActiveSelf() && request.order != 0 && request.frame == frame &&
            request.delay == delay && sound->GetAudioName() == audioClipName)
            ++copies;
    }
    return copies;
}

SfxManager::Request* SfxManager::RequestOf(const CSound* sound) {
    for (std::size_t i = 0; i < m_sources.size() && i < m_requests.size(); ++i)
        if (m_sources[i] == sound) return &m_requests[i];
    return nullptr;
}

void SfxManager::PlaySound(const SfxData& sfxData) {
    if (sfxData.m_sfxName.empty()) return;
    if (sfxData.m_shouldStop) {
        StopAudioByName(sfxData.m_sfxName, false, 1.0f);
        return;
    }
    if (sfxData.m_shouldUnique && IsSoundPlaying(sfxData.m_sfxName)) return;
    // Turns extra repeats into plays: 0 becomes 1, 2 becomes 3 and -5 becomes -1.
    PlaySound(sfxData.m_sfxName, sfxData.m_loopCount < 0 ? -1 : sfxData.m_loopCount + 1, sfxData.m_delay,
              sfxData.m_isFadeOnPlay, nullptr);
}

void SfxManager::PlaySound(std::span<const SfxData> sfxData) {
    for (const SfxData& data : sfxData) PlaySound(data);
}

void SfxManager::StopAllAudio() {
    for (CSound* sound : m_sources)
        if (sound) sound->ResetSound();
}

void SfxManager::StopAudioByName(std::string_view audioClipName, bool isFade, float delay) {
    std::vector<CSound*> matching;
    for (CSound* sound : m_sources)
        if (sound && sound->GetAudioName() == audioClipName) matching.push_back(sound);
    for (CSound* sound : matching) {
        // The fade only lowers the volume; the reset in its callback stops the source and frees
        // the player.
        if (isFade) sound->StopFadeSound(delay, [sound] { sound->ResetSound(); });
        else sound->ResetSound();
    }
}

// A player still waiting for its delay has the clip's name but does not count as playing.
bool SfxManager::IsSoundPlaying(std::string_view audioClipName) const {
    for (const CSound* sound : m_sources)
        if (sound && sound->IsPlaying() && sound->GetAudioName() == audioClipName) return true;
    return false;
}

// The caller must give the player a sound before the next UpdateAudio, which otherwise finds no
// plays left and frees it again.
CSound* SfxManager::GetAvailableSound() {
    for (CSound* sound : m_sources)
        if (sound && !sound->Owner().ActiveSelf()) {
            sound->Owner().SetActive(true);
            return sound;
        }
    return nullptr;
}

}  // namespace Kestrum::Audio
