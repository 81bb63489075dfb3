// A per-scene controller, initialised, started and updated by the scene's starter.
#pragma once

namespace Kestrum::Core {

class ISceneStarter;

class ISceneController {
public:
    virtual ~ISceneController() = default;
    virtual void InitSceneController(ISceneStarter& sceneStarter) = 0;
    virtual void StartSceneController(ISceneStarter& sceneStarter) = 0;
    virtual void UpdateSceneController(float dt) = 0;
};

}  // namespace Kestrum::Core
