// The scene controller of a scene's screens: builds the view manager at initialisation, sets up
// the scene's screens and navigators with it, and advances its transitions every frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kestrum/core/ISceneController.h"
#include "kestrum/tween/core/TweenPlayer.h"
#include "kestrum/ui/views/CViewManager.h"
#include "kestrum/ui/views/IViewListener.h"
#include "kestrum/ui/views/ViewComponent.h"
#include "kestrum/ui/views/ViewNavigatorData.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace Kestrum::UI {

class CScreenManager : public Platform::ComponentOf<CScreenManager>, public Core::ISceneController {
public:
    CScreenManager() = default;
    // A copy takes the scene data only; it builds its own view manager when it is initialised.
    CScreenManager(const CScreenManager& other)
        : ComponentOf(other),
          ISceneController(other),
          m_transitionType(other.m_transitionType),
          m_viewComponents(other.m_viewComponents),
          m_isStackable(other.m_isStackable),
          m_onShowTweenId(other.m_onShowTweenId),
          m_onHideTweenId(other.m_onHideTweenId) {}

    // Builds the view manager and sets up every view component with it, which shows the default
    // screens and hides the others.
    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Core::ISceneStarter& /*sceneStarter*/) override {}
    void UpdateSceneController(float dt) override;

    // The switch's answer is not passed on: a refused switch simply does not happen.
    void ShowScreen(const std::string& screenId, bool flag);
    void ShowScreen(const ViewNavigatorData& navData) { ShowScreen(navData.m_viewId, navData.m_flag); }
    void AddScreenListener(IViewListener& listener);

    // Built at initialisation; nullptr before it.
    CViewManager* ViewManager() const { return m_viewManager.get(); }

    void RemapReferences(const Platform::CloneMap& map) override { map.RemapAll(m_viewComponents); }

    // Scene data.
    Tween::TweenerType m_transitionType = Tween::TweenerType::Simultaneous;
    std::vector<ViewComponent*> m_viewComponents;  // every screen and navigator, in set-up order
    bool m_isStackable = false;
    std::string m_onShowTweenId = "onshowscreen";
    std::string m_onHideTweenId = "onhidescreen";

private:
    // True when initialised; otherwise reports that `what` came too early.
    bool IsReady(const std::string& what) const;

    std::unique_ptr<CViewManager> m_viewManager;
};

}  // namespace Kestrum::UI
