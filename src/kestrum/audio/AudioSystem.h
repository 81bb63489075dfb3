// The engine's audio system: finds its managers (music, effects) under its own object, loads them
// once and passes on every frame and every scene change.
#pragma once

#include <vector>

#include "kestrum/audio/IAudioManager.h"
#include "kestrum/core/ISystem.h"
#include "platform/scene/Component.h"

namespace Kestrum::Audio {

class AudioSystem : public Platform::ComponentOf<AudioSystem>, public Core::ISystem {
public:
    AudioSystem() = default;
    // A copy finds its own managers when it is initialised.
    AudioSystem(const AudioSystem& other) : ComponentOf(other), ISystem(other) {}

    void InitSystem() override;
    void StartSystem(Core::KesEngine&) override {}
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    // The first manager that is a T, or nullptr.
    template <class T>
    T* GetManager() const {
        for (IAudioManager* manager : m_audioManagers)
            if (auto* t = dynamic_cast<T*>(manager)) return t;
        return nullptr;
    }
    const std::vector<IAudioManager*>& Managers() const { return m_audioManagers; }

private:
    std::vector<IAudioManager*> m_audioManagers;
};

}  // namespace Kestrum::Audio
