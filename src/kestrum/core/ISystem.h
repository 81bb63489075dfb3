// An app-wide service created, started and updated by the engine for the whole run.
#pragma once

namespace Kestrum::Core {

class KesEngine;

class ISystem {
public:
    virtual ~ISystem() = default;
    // Sets up internal state; must not rely on any other system.
    virtual void InitSystem() = 0;
    // Looks up other systems and begins work; every system has been initialised by now.
    virtual void StartSystem(KesEngine& gameEngine) = 0;
    virtual void UpdateSystem(float dt) = 0;
    // A scene has finished loading; index is its build index.
    virtual void OnChangeScene(int index) = 0;
};

}  // namespace Kestrum::Core
