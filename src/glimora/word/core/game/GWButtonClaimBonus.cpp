#include "glimora/word/core/game/GWButtonClaimBonus.h"

namespace Glimora::Word {

void GWButtonClaimBonus::InitObject(Kestrum::Core::ISceneStarter& /*sceneStarter*/) {
    // On an element only the first tap hook counts: initialised again, the button keeps its handler.
    if (m_tapHandler != nullptr) return;
    m_tapHandler = std::make_unique<Kestrum::UI::CGestureHandler>(Owner());
    m_tapHandler->SetTappable();
    m_tapHandler->OnTapListeners().push_back([this] { OnTap(); });
}

void GWButtonClaimBonus::OnTap() {
    if (m_coreController) m_coreController->ClaimBonus();
}

}  // namespace Glimora::Word
