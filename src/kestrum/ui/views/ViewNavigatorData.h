// What the scene says about one navigation: which screen, shown or hidden, and the sound of the switch.
#pragma once

#include <string>
#include <utility>

#include "kestrum/audio/SfxData.h"

namespace Kestrum::UI {

struct ViewNavigatorData {
    std::string m_viewId;
    bool m_flag = true;    // true shows the screen, false hides it
    Audio::SfxData m_sfx;  // played only when the switch is accepted

    ViewNavigatorData() = default;
    ViewNavigatorData(std::string viewId, bool flag, Audio::SfxData sfx)
        : m_viewId(std::move(viewId)), m_flag(flag), m_sfx(std::move(sfx)) {}
};

}  // namespace Kestrum::UI
