/*
 * Owns the view manager and forwards screen requests and frame updates to it. InitSceneController
 * must run first: until then updates do nothing, and requests are dropped with an error.
 */
#include "kestrum/ui/views/CScreenManager.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Kestrum::UI {

void CScreenManager::InitSceneController(Core::ISceneStarter& sceneStarter) {
    m_viewManager = std::make_unique<CViewManager>(m_transitionType, m_isStackable, m_onShowTweenId, m_onHideTweenId,
                                                   GetWorld()->GetLog());
    // Copied because a span of ViewComponent pointers cannot serve as one of IViewComponent
    // pointers; null entries stay null and are reported by SetupViewComponents.
    const std::vector<IViewComponent*> components(m_viewComponents.begin(), m_viewComponents.end());
    m_viewManager->SetupViewComponents(sceneStarter, components);
}

void CScreenManager::UpdateSceneController(float dt) {
    if (m_viewManager) m_viewManager->UpdateViewManager(dt);
}

void CScreenManager::ShowScreen(const std::string& screenId, bool flag) {
    if (IsReady("a switch of " + screenId)) m_viewManager->SwitchView(screenId, flag);
}

void CScreenManager::AddScreenListener(IViewListener& listener) {
    if (IsReady("a screen listener")) m_viewManager->AddViewListener(listener);
}

// Without a world there is no log, so the call is then dropped silently.
bool CScreenManager::IsReady(const std::string& what) const {
    if (m_viewManager) return true;
    if (Platform::World* world = GetWorld())
        world->GetLog().Error("CScreenManager on '" + Owner().Name() + "' got " + what + " before it was initialised");
    return false;
}

}  // namespace Kestrum::UI
