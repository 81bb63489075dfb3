// Keyboard play for desktop players: typed letters join the wheel's letters, Backspace takes the
// last one off, Enter submits the word, Space shuffles and Escape closes a message on screen or
// goes back to the main menu.
#pragma once

#include <functional>

#include "kestrum/word/assembling/game/assembler/WAWordAssembler.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace Glimora::Word {

// Listens to the input system it is given while it is enabled. The input system must outlive the
// scene's objects: the component leaves it when it is disabled or destroyed.
class GWKeyboardPlay : public Platform::ComponentOf<GWKeyboardPlay>, public Platform::IKeyHandler {
public:
    GWKeyboardPlay() = default;
    // A copy takes the scene data; it listens once it is given an input system.
    GWKeyboardPlay(const GWKeyboardPlay& other)
        : ComponentOf(other), IKeyHandler(other), m_wheel(other.m_wheel), m_onBack(other.m_onBack),
          m_dismiss(other.m_dismiss) {}

    // Where the keys come from; nullptr stops listening.
    void SetInputSystem(Platform::InputSystem* input);
    Platform::InputSystem* InputSystem() const { return m_input; }

    // Acts on key presses; true for the keys keyboard play uses, pressed or released, unless
    // something over the scene (an ad, a prompt) covers the wheel: then no key is taken.
    bool OnKey(const Platform::KeyEvent& key) override;

    void OnEnable() override;
    void OnDisable() override;

    void RemapReferences(const Platform::CloneMap& map) override { map.Remap(m_wheel); }

    // Scene data.
    Kestrum::Word::Assembling::WAWordAssembler* m_wheel = nullptr;
    std::function<void()> m_onBack;  // Escape: back to the main menu
    std::function<bool()> m_dismiss;  // Escape first: closes a message on screen; true when there was one

private:
    void Listen();
    bool IsCovered() const;
    void StopListening();

    Platform::InputSystem* m_input = nullptr;
    bool m_listening = false;
};

}  // namespace Glimora::Word
