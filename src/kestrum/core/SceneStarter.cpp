#include "kestrum/core/SceneStarter.h"

#include <algorithm>
#include <string>

#include "kestrum/core/KesEngine.h"

namespace Kestrum::Core {

void SceneStarter::Start() {
    m_engine = KesEngine::Instance();
    for (Platform::SceneObject* object : m_sceneControllerObjs) {
        ISceneController* controller = object ? object->GetComponent<ISceneController>() : nullptr;
        if (controller == nullptr) {
            GetWorld()->GetLog().Error("scene controller objects " + (object ? object->Name() : std::string("null")) +
                                       " is not a scene controller");
            continue;
        }
        if (std::find(m_controllers.begin(), m_controllers.end(), controller) == m_controllers.end())
            m_controllers.push_back(controller);
    }
    // All are initialised before any starts, so a controller may find its siblings while it
    // initialises and rely on their initialised state when it starts. An exception ends the pass.
    for (ISceneController* controller : m_controllers) controller->InitSceneController(*this);
    for (ISceneController* controller : m_controllers) controller->StartSceneController(*this);
}

void SceneStarter::Update(float dt) {
    for (ISceneController* controller : m_controllers) controller->UpdateSceneController(dt);
}

}  // namespace Kestrum::Core
