/*
 * Puts a view's key handler on the input system when the view opens and takes it off when it
 * closes; m_listening remembers which state holds, so Follow can run each frame without pushing
 * twice.
 */
#include "glimora/word/core/game/GWViewKeys.h"

namespace Glimora::Word {

void GWViewKeys::Follow(Platform::IKeyHandler& handler, bool open) {
    if (open && !m_listening && m_input != nullptr) {
        m_input->PushKeyHandler(&handler);
        m_listening = true;
    } else if (!open) {
        Stop(handler);
    }
}

void GWViewKeys::Stop(Platform::IKeyHandler& handler) {
    if (!m_listening) return;
    m_input->RemoveKeyHandler(&handler);
    m_listening = false;
}

bool GWViewKeys::Closes(const Platform::KeyEvent& key) {
    const std::string& name = key.key;
    return key.down && (name == "escape" || name == "return" || name == "keypad enter" || name == "space");
}

}  // namespace Glimora::Word
