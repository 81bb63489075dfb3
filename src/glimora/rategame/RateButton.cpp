/*
 * Hands each tap on the button's object to the manager under the button's name, from Awake
 * onwards.
 */
#include "glimora/rategame/RateButton.h"

#include "glimora/rategame/RateGameManager.h"

namespace RateGameSystem {

void RateButton::Awake() {
    m_tapHandler = std::make_unique<Kestrum::UI::CTapHandler>(Owner(), [this] {
        if (m_manager != nullptr) m_manager->OnButtonPress(m_buttonName);
    });
}

}  // namespace RateGameSystem
