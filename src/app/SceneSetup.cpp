#include "app/SceneSetup.h"

#include "kestrum/core/KesEngine.h"
#include "kestrum/core/SceneStarter.h"

namespace Glimora::App {

namespace {

// Every scene holds an engine object, so the game can start from any of them; only the first one
// to wake lives on.
void AddEngineObject(Platform::World& world) {
    world.CreateObject("KesEngine").AddComponent<Kestrum::Core::KesEngine>();
}

void AddSceneStarter(Platform::World& world, std::vector<Platform::SceneObject*> controllerObjects) {
    world.CreateObject("SceneStarter").AddComponent<Kestrum::Core::SceneStarter>().m_sceneControllerObjs =
        std::move(controllerObjects);
}

}  // namespace

void RegisterScenes(Platform::World& world) {
    world.RegisterScene("Menu", [](Platform::World& w) {
        AddEngineObject(w);
        AddSceneStarter(w, {});
    });
    world.RegisterScene("Game", [](Platform::World& w) {
        AddEngineObject(w);
        AddSceneStarter(w, {});
    });
}

}  // namespace Glimora::App
