#include "glimora/word/core/menu/GWMenuScreen.h"

namespace Glimora::Word {

void GWMenuScreen::Setup(Kestrum::Core::ISceneStarter& sceneStarter, Kestrum::UI::IViewManager& viewManager) {
    ScreenNavigator::Setup(sceneStarter, viewManager);
}

void GWMenuScreen::OnTap() {
    if (m_viewManager == nullptr) return;
    if (m_viewManager->SwitchView(m_data.m_viewId, m_data.m_flag) && m_sfxManager) m_sfxManager->PlaySound(m_data.m_sfx);
}

}  // namespace Glimora::Word
