#include "kestrum/core/KesEngine.h"

#include <string>

#include "kestrum/extensions/MathExtensions.h"

namespace Kestrum::Core {

KesEngine* KesEngine::s_instance = nullptr;

bool KesEngine::IsLiving(const KesEngine* engine) {
    return engine != nullptr && !engine->IsDestroyPending() && !engine->Owner().IsDestroyPending();
}

std::optional<std::uint32_t> KesEngine::NextRunSeed() {
    if (!m_runSeedState) return std::nullopt;
    return static_cast<std::uint32_t>(MathExtensions::SplitMix64(*m_runSeedState) >> 32);
}

void KesEngine::Awake() {
    Platform::World& world = *GetWorld();
    // Both the first engine and a duplicate are marked to survive scene loads; the duplicate's
    // destruction still takes effect at the end of the frame.
    world.MarkPersistent(Owner());
    if (IsLiving(s_instance) && s_instance != this) {
        world.Destroy(Owner());
        return;
    }
    s_instance = this;
    if (const auto seed = world.RunSeed()) m_runSeedState = *seed;
    m_globalMessenger = std::make_unique<Generic::CMessenger>(world.GetLog());

    // Each system is initialised as soon as it exists, before the next template is copied.
    for (const Platform::ObjectTemplate& systemTemplate : m_systemTemplates) {
        if (!systemTemplate) {
            world.GetLog().Error("system template is missing");
            continue;
        }
        Platform::SceneObject& object = world.Instantiate(*systemTemplate, &Owner());
        ISystem* system = object.GetComponent<ISystem>();
        if (system == nullptr) {
            world.GetLog().Error("system template " + systemTemplate->Name() + " has no system");
            continue;
        }
        system->InitSystem();
        m_systems.push_back(system);
    }
    for (ISystem* system : m_systems) system->StartSystem(*this);

    m_sceneLoaded = world.AddSceneLoadedListener(
        [this](const Platform::SceneInfo& scene, Platform::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void KesEngine::Update(float dt) {
    for (ISystem* system : m_systems) system->UpdateSystem(dt);
}

void KesEngine::OnSceneLoaded(const Platform::SceneInfo& scene, Platform::LoadSceneMode /*mode*/) {
    for (ISystem* system : m_systems) system->OnChangeScene(scene.buildIndex);
}

void KesEngine::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

}  // namespace Kestrum::Core
