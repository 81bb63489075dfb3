/*
 * Assembles the object tree that the engine later copies as its audio system: a root with the
 * system, and one child per manager with its players beneath it. Paths, playlists and the starting
 * volume come from the setup; no clip is loaded here.
 */
#include "kestrum/audio/AudioSystemTemplate.h"

#include <memory>

#include "kestrum/audio/AudioSystem.h"
#include "kestrum/audio/BgmManager.h"
#include "kestrum/audio/CSound.h"
#include "kestrum/audio/SfxManager.h"
#include "platform/scene/SceneObject.h"

namespace Kestrum::Audio {

Platform::ObjectTemplate BuildAudioSystem(const AudioSystemSetup& setup) {
    auto root = std::make_shared<Platform::SceneObject>("AudioSystem");
    // Sits on the root because KesEngine asks the instantiated object for its ISystem.
    root->AddComponent<AudioSystem>();

    Platform::SceneObject& music = root->CreateChild("BgmManager");
    auto& bgm = music.AddComponent<BgmManager>();
    bgm.m_path = setup.m_musicPath;
    bgm.m_bgms = setup.m_playlists;
    Platform::SceneObject& musicPlayer = music.CreateChild("MusicPlayer");
    // Active from the start: an inactive music player means that its last track has ended.
    bgm.m_sourceSound = &musicPlayer.AddComponent<CSound>();
    bgm.m_sourceSound->m_sourceVolume = setup.m_sourceVolume;

    Platform::SceneObject& effects = root->CreateChild("SfxManager");
    auto& sfx = effects.AddComponent<SfxManager>();
    sfx.m_path = setup.m_effectsPath;
    for (int i = 0; i < setup.m_effectPlayers; ++i) {
        Platform::SceneObject& player = effects.CreateChild("SoundPlayer" + std::to_string(i + 1));
        // Inactive marks the player as free for GetAvailableSound.
        player.SetActive(false);
        auto& sound = player.AddComponent<CSound>();
        sound.m_sourceVolume = setup.m_sourceVolume;
        // Points at the template's own player; in a copy, SfxManager::RemapReferences has to
        // redirect it to the copied one.
        sfx.m_sources.push_back(&sound);
    }
    return root;
}

}  // namespace Kestrum::Audio
