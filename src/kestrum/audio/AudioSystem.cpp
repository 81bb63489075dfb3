/*
 * Passes start-up, frame updates and scene changes on to the audio managers found under its owner.
 */
#include "kestrum/audio/AudioSystem.h"

#include "platform/scene/SceneObject.h"

namespace Kestrum::Audio {

// Must run first: the list is gathered once, so managers added later are not reached.
void AudioSystem::InitSystem() {
    m_audioManagers = Owner().GetComponentsInChildren<IAudioManager>(true);
    for (IAudioManager* manager : m_audioManagers) manager->InitAudioManager();
}

void AudioSystem::UpdateSystem(float dt) {
    for (IAudioManager* manager : m_audioManagers) manager->UpdateAudio(dt);
}

void AudioSystem::OnChangeScene(int index) {
    for (IAudioManager* manager : m_audioManagers) manager->OnChangeScene(index);
}

}  // namespace Kestrum::Audio
