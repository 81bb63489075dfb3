/*
 * Turns a tap into a view switch, a sound if the switch happened, and an update of the
 * cross-promotion icons.
 */
#include "glimora/word/core/menu/GWMenuScreen.h"

#include "kestrum/core/ISceneStarter.h"
#include "kestrum/core/KesEngine.h"

namespace Glimora::Word {

void GWMenuScreen::Setup(Kestrum::Core::ISceneStarter& sceneStarter, Kestrum::UI::IViewManager& viewManager) {
    ScreenNavigator::Setup(sceneStarter, viewManager);
    if (Kestrum::Core::KesEngine* engine = sceneStarter.Engine())
        m_crossPromo = engine->GetSystem<Corvanta::CrossPromo::CVCrossPromo>();
}

void GWMenuScreen::OnTap() {
    if (m_viewManager == nullptr) return;
    if (m_viewManager->SwitchView(m_data.m_viewId, m_data.m_flag) && m_sfxManager) m_sfxManager->PlaySound(m_data.m_sfx);
    if (m_crossPromo == nullptr) return;
    Corvanta::CrossPromo::CVCrossPromo* crossPromo = m_crossPromo;
    const bool show = m_isShowCrossPromoIcon;
    // The callback holds copies of the pointer and the flag instead of this button, so running it
    // later does not depend on the button still existing.
    crossPromo->TryShow([crossPromo, show] { crossPromo->SetVisibleIconGroup(show); });
}

}  // namespace Glimora::Word
