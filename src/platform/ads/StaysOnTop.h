// Keeps a full-screen view's root the last root of the world while it lives: a scene loaded
// under the view builds its objects after the view's root, which would then draw over the view
// and take its taps, so the view could no longer be seen or closed.
#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace Platform {

// Goes on the root of the view. The root stays persistent.
class StaysOnTop : public ComponentOf<StaysOnTop> {
public:
    StaysOnTop() = default;
    // A copy listens on its own once it wakes.
    StaysOnTop(const StaysOnTop& other) : ComponentOf(other) {}

    void Awake() override;

    // Moves the root after every other root, unless it is there already or on its way out.
    void Raise();

private:
    Connection m_sceneLoaded;
};

}  // namespace Platform
