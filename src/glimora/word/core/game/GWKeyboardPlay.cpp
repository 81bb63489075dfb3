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

bool IsWithin(const Platform::SceneObject* object, const Platform::SceneObject& ancestor) {
    for (; object != nullptr; object = object->Parent())
        if (object == &ancestor) return true;
    return false;
}

}  // namespace

bool GWKeyboardPlay::IsCovered() const {
    // Whatever takes the touches over the wheel (an ad, a prompt, a view of the scene) takes the
    // keys too, as it takes the finger.
    if (m_input == nullptr || m_wheel == nullptr) return false;
    const Platform::SceneObject& wheel = m_wheel->Owner();
    const Platform::Rect local = wheel.Rect().LocalRect();
    const Platform::Vector2 centre =
        wheel.Rect().WorldMatrix().Apply({local.x + local.width / 2.0f, local.y + local.height / 2.0f});
    const Platform::SceneObject* hit = m_input->Raycast(centre);
    return hit != nullptr && !IsWithin(hit, wheel);
}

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
    if (!used) return false;
    if (IsCovered()) return false;
    if (!key.down) return true;
    if (name == "escape") {
        // A message on screen goes first; the next Escape leaves the puzzle.
        if (!(m_dismiss && m_dismiss())) m_onBack();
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
