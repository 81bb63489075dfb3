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
        m_tweener.Add(Owner(), false);
    }
    if (m_textFee == nullptr)
        if (Platform::World* world = GetWorld())
            world->GetLog().Error("GWButtonHint on '" + Owner().Name() + "' has no fee text");
}

void GWButtonHint::OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) {
    if (m_textFee) m_textFee->text = std::to_string(gameData.HintsFee);
}

void GWButtonHint::OnTap() {
    if (m_coreController == nullptr || m_coreController->UseHint(false)) return;
    // Refused while playable: the coins do not cover the fee.
    if (!m_coreController->IsPlayable()) return;
    m_tweener.PlayExistingTween({kTweenRefused});
    const bool videoOffered = m_freeHints != nullptr && m_freeHints->OfferVideo();
    if (m_notice) m_notice->Show(videoOffered ? kNotEnoughCoinsTryVideo : kNotEnoughCoins);
}

void GWButtonHint::Update(float dt) { m_tweener.Update(dt); }

}  // namespace Glimora::Word
