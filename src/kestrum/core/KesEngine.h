// The run-wide engine object: creates the systems from their templates, starts and updates them,
// tells them of every scene load, and owns the app-wide messenger.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "kestrum/core/ISystem.h"
#include "kestrum/generics/CMessenger.h"
#include "platform/scene/World.h"

namespace Kestrum::Core {

class KesEngine : public Platform::ComponentOf<KesEngine> {
public:
    KesEngine() = default;
    // A copy shares the templates; it builds its own systems and messenger when it wakes.
    KesEngine(const KesEngine& other) : ComponentOf(other), m_systemTemplates(other.m_systemTemplates) {}

    // The living engine, or nullptr. Set only by the engine itself.
    static KesEngine* Instance() { return s_instance; }

    // The first system that is a T (a class or an interface), or nullptr.
    template <class T>
    T* GetSystem() const {
        for (ISystem* system : m_systems)
            if (auto* t = dynamic_cast<T*>(system)) return t;
        return nullptr;
    }
    const std::vector<ISystem*>& Systems() const { return m_systems; }

    void AddGlobalObserver(Generic::IObserver<>* observer) { m_globalMessenger->AddObserver(observer); }
    void RemoveGlobalObserver(Generic::IObserver<>* observer) { m_globalMessenger->RemoveObserver(observer); }
    template <class T>
    void BroadcastGlobalEvent(T ev) {
        m_globalMessenger->BroadcastMessage<T>(std::move(ev));
    }
    Generic::CMessenger* GlobalMessenger() const { return m_globalMessenger.get(); }

    // The seed of the next random sequence of a run that repeats itself (the world's run seed),
    // or none when the run's choices are unpredictable.
    std::optional<std::uint32_t> NextRunSeed();

    // Registered with the platform's scene-loaded notification.
    void OnSceneLoaded(const Platform::SceneInfo& scene, Platform::LoadSceneMode mode);

    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

    // Scene data: one template per system, in creation order; each carries one ISystem.
    std::vector<Platform::ObjectTemplate> m_systemTemplates;

private:
    static bool IsLiving(const KesEngine* engine);

    static KesEngine* s_instance;

    std::vector<ISystem*> m_systems;
    std::unique_ptr<Generic::CMessenger> m_globalMessenger;
    Platform::Connection m_sceneLoaded;
    std::optional<std::uint64_t> m_runSeedState;
};

}  // namespace Kestrum::Core
