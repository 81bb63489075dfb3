#include "glimora/word/core/game/GWKeyboardPlay.h"

#include <string>

namespace Glimora::Word {

namespace {

bool IsLetterKey(const std::string& key) {
    if (key.size() != 1) return false;
    const char c = key[0];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsSubmitKey(const std::string& key) { return key == "return" || key == "keypad enter"; }

}  // namespace

void GWKeyboardPlay::SetInputSystem(Platform::InputSystem* input) {
    if (input == m_input) return;
    StopListening();
    m_input = input;
    if (IsActiveAndEnabled() && IsAwake()) Listen();
}

void GWKeyboardPlay::OnEnable() { Listen(); }

void GWKeyboardPlay::OnDisable() { StopListening(); }

void GWKeyboardPlay::Listen() {
    if (m_listening || m_input == nullptr) return;
    m_input->PushKeyHandler(this);
    m_listening = true;
}

void GWKeyboardPlay::StopListening() {
    if (!m_listening) return;
    m_input->RemoveKeyHandler(this);
    m_listening = false;
}

bool GWKeyboardPlay::OnKey(const Platform::KeyEvent& key) {
    const std::string& name = key.key;
    const bool used = IsLetterKey(name) || name == "backspace" || IsSubmitKey(name) || name == "space" ||
                      (name == "escape" && m_onBack);
    if (!used || !key.down) return used;
    if (name == "escape") {
        m_onBack();
        return true;
    }
    // The wheel itself ignores what comes while the puzzle is not playable.
    if (m_wheel == nullptr) return true;
    if (IsLetterKey(name))
        m_wheel->JoinLetter(name);
    else if (name == "backspace")
        m_wheel->TakeLastLetterOff();
    else if (IsSubmitKey(name))
        m_wheel->SubmitWord();
    else
        m_wheel->ShuffleLetters();
    return true;
}

}  // namespace Glimora::Word
