#include "kestrum/ui/views/CScreen.h"

namespace Kestrum::UI {

void CScreen::Setup(Core::ISceneStarter& /*sceneStarter*/, IViewManager& viewManager) {
    m_viewManager = &viewManager;
    // Parts of a screen may start inactive and appear during its transition: they count too.
    m_tweens = Owner().GetComponentsInChildren<Tween::ITween>(true);
    viewManager.AddView(*this, m_data.m_isDefault);
}

}  // namespace Kestrum::UI
