#include "app/SceneSetup.h"

#include "kestrum/core/KesEngine.h"
#include "kestrum/core/SceneStarter.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/core/Constants.h"

namespace Glimora::App {

namespace {

// The engine's systems, in creation order.
std::vector<Platform::ObjectTemplate> SystemTemplates(const Platform::Settings& settings) {
    auto persisters = std::make_shared<Platform::SceneObject>("GamePersisters");
    persisters->AddComponent<Kestrum::Serialization::GamePersisters>();
    auto& progress = persisters->CreateChild("WAPersister").AddComponent<Kestrum::Word::Assembling::WAPersister>();
    progress.m_legacyDataDirectories = settings.GetStringList("persistence.legacy_data_directories");
    return {persisters};
}

// Every scene holds an engine object, so the game can start from any of them; only the first one
// to wake lives on.
void AddEngineObject(Platform::World& world, const std::vector<Platform::ObjectTemplate>& systems) {
    world.CreateObject("KesEngine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;
}

void AddSceneStarter(Platform::World& world, std::vector<Platform::SceneObject*> controllerObjects) {
    world.CreateObject("SceneStarter").AddComponent<Kestrum::Core::SceneStarter>().m_sceneControllerObjs =
        std::move(controllerObjects);
}

}  // namespace

void RegisterScenes(Platform::World& world, const Platform::Settings& settings) {
    const std::vector<Platform::ObjectTemplate> systems = SystemTemplates(settings);
    world.RegisterScene(Kestrum::Word::Assembling::Constants::SceneMenuId, [systems](Platform::World& w) {
        AddEngineObject(w, systems);
        AddSceneStarter(w, {});
    });
    world.RegisterScene(Kestrum::Word::Assembling::Constants::SceneGameId, [systems](Platform::World& w) {
        AddEngineObject(w, systems);
        AddSceneStarter(w, {});
    });
}

}  // namespace Glimora::App
