#include "glimora/word/core/game/GWButtonHint.h"

#include <string>

#include "platform/scene/World.h"

namespace Glimora::Word {

void GWButtonHint::InitObject(Kestrum::Core::ISceneStarter& /*sceneStarter*/) {
    // On an element only the first tap hook counts: initialised again, the button keeps its handler.
    if (m_tapHandler == nullptr) {
        m_tapHandler = std::make_unique<Kestrum::UI::CGestureHandler>(Owner());
        m_tapHandler->SetTappable();
        m_tapHandler->OnTapListeners().push_back([this] { OnTap(); });
    }
    if (m_textFee == nullptr)
        if (Platform::World* world = GetWorld())
            world->GetLog().Error("GWButtonHint on '" + Owner().Name() + "' has no fee text");
}

void GWButtonHint::OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) {
    if (m_textFee) m_textFee->text = std::to_string(gameData.HintsFee);
}

void GWButtonHint::OnTap() {
    if (m_coreController) m_coreController->UseHint(false);
}

}  // namespace Glimora::Word
