// The keys of a pop-up view (of the puzzle screen or the menu): its key handler goes on the input system while
// the view is open, so that nothing under it answers keys, and comes off as soon as it closes, so
// that a closed view never stands between the keys and the game.
#pragma once

#include "platform/input/InputSystem.h"

namespace Glimora::Word {

class GWViewKeys {
public:
    void SetInputSystem(Platform::InputSystem* input) { m_input = input; }
    // Once per frame, with whether the view is open.
    void Follow(Platform::IKeyHandler& handler, bool open);
    void Stop(Platform::IKeyHandler& handler);

    // Escape, Enter and Space, pressed: the keys that close a pop-up view.
    static bool Closes(const Platform::KeyEvent& key);

private:
    Platform::InputSystem* m_input = nullptr;
    bool m_listening = false;
};

}  // namespace Glimora::Word
