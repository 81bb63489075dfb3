#include "kestrum/audio/BgmManager.h"

#include "platform/audio/AudioDevice.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Kestrum::Audio {

float BgmManager::Volume() const { return m_sourceSound ? m_sourceSound->Volume() : 0.0f; }

void BgmManager::SetVolume(float volume) {
    if (m_sourceSound) m_sourceSound->SetVolume(volume);
}

void BgmManager::InitAudioManager() {
    Platform::World& world = *GetWorld();
    // Tracks are long and one plays at a time: a device may stream them from their files.
    for (Platform::AudioClipPtr& clip :
         Platform::LoadAudioFolder(world.Audio(), world.Resources(), m_path, world.GetLog(), Platform::ClipUse::Music)) {
        const std::string name = clip->Name();
        if (!m_audioClips.emplace(name, std::move(clip)).second)
            world.GetLog().Error("two music clips are called " + name);
    }
    if (m_sourceSound == nullptr) world.GetLog().Error("the music manager has no player");
}

void BgmManager::OnChangeScene(int level) {
    if (level < 0 || level >= static_cast<int>(m_bgms.size()) || level == m_bgmIndex) return;
    const std::vector<BgmLevelData>& playlist = m_bgms[static_cast<std::size_t>(level)].m_bgmLevels;
    if (playlist.empty()) return;
    m_isMute = false;
    m_bgmIndex = level;
    m_bgmCount = 0;
    Play(playlist.front());
}

void BgmManager::UpdateAudio(float dt) {
    if (m_bgmIndex < 0 || m_bgmIndex >= static_cast<int>(m_bgms.size()) || m_sourceSound == nullptr) return;
    if (m_sourceSound->Owner().ActiveSelf() || m_isMute) {
        m_sourceSound->UpdateSound(dt);
        return;
    }
    const std::vector<BgmLevelData>& playlist = m_bgms[static_cast<std::size_t>(m_bgmIndex)].m_bgmLevels;
    if (playlist.empty()) return;
    m_bgmCount = (m_bgmCount + 1) % static_cast<int>(playlist.size());
    m_sourceSound->Owner().SetActive(true);
    Play(playlist[static_cast<std::size_t>(m_bgmCount)]);
}

void BgmManager::Play(const BgmLevelData& bgmData) {
    const auto clip = m_audioClips.find(bgmData.m_name);
    if (clip == m_audioClips.end() || m_sourceSound == nullptr) return;
    if (m_sourceSound->IsPlaying() && m_sourceSound->Volume() > 0.0f) {
        // The fade-out's callback is replaced by a later request, so only the last track plays.
        m_sourceSound->StopFadeSound(kFadeSpeed, [this, bgmData] { Play(bgmData); });
        return;
    }
    // A track that does not fade in starts at the player's maximum, not at the silence that a
    // fade-out before it left behind.
    if (!bgmData.m_isFadeOnStart) m_sourceSound->Source().SetVolume(m_sourceSound->MaxVolume());
    m_sourceSound->PlaySound(clip->second, bgmData.m_loopCount, bgmData.m_isFadeOnStart, bgmData.m_fadeSpeed, kFadeSpeed,
                             nullptr);
}

void BgmManager::Fade(AudioFadeType fadeType, float fadeSpeed) {
    if (m_sourceSound) m_sourceSound->FadeSound(fadeType, fadeSpeed);
}

void BgmManager::Stop() {
    m_isMute = true;
    if (m_sourceSound) m_sourceSound->ResetSound();
}

}  // namespace Kestrum::Audio
