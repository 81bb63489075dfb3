// Collects a scene's controllers when the scene starts, initialises all of them, then starts all
// of them, and updates them every frame.
#pragma once

#include <vector>

#include "kestrum/core/ISceneStarter.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/World.h"

namespace Kestrum::Core {

class SceneStarter : public Platform::ComponentOf<SceneStarter>, public ISceneStarter {
public:
    SceneStarter() = default;
    // A copy lists the same objects and collects its controllers afresh.
    SceneStarter(const SceneStarter& other)
        : ComponentOf(other), ISceneStarter(other), m_sceneControllerObjs(other.m_sceneControllerObjs) {}

    KesEngine* Engine() const override { return m_engine; }
    const std::vector<ISceneController*>& Controllers() const override { return m_controllers; }

    void Start() override;
    void Update(float dt) override;
    void RemapReferences(const Platform::CloneMap& map) override { map.RemapAll(m_sceneControllerObjs); }

    // Scene data: the objects that carry the controllers, in initialisation order.
    std::vector<Platform::SceneObject*> m_sceneControllerObjs;

private:
    std::vector<ISceneController*> m_controllers;  // ordered set: first insertion wins
    KesEngine* m_engine = nullptr;
};

}  // namespace Kestrum::Core
