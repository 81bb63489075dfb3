/*
 * Waking builds the button that later updates drive.
 */
#include "glimora/word/core/game/GWTapAction.h"

namespace Glimora::Word {

void GWTapAction::Awake() {
    m_button = std::make_unique<Kestrum::UI::CommonButton>(Owner(), [this] {
        // Read at tap time, so late binding works.
        if (m_onTap) m_onTap();
    });
}

void GWTapAction::Update(float dt) {
    if (m_button) m_button->Update(dt);
}

}  // namespace Glimora::Word
