#include "glimora/word/core/game/GWTimedView.h"

namespace Glimora::Word {

void GWTimedView::Update(float dt) {
    if (m_content != nullptr) m_content->alpha = m_bubble != nullptr && m_bubble->ActiveSelf() ? 0.0f : 1.0f;
    if (m_closed || m_screen == nullptr || m_screen->ViewManager() == nullptr) return;
    m_shownFor += dt;
    // A refused switch is asked again in the next frame; an accepted one fades the view out.
    if (m_shownFor >= m_seconds) m_closed = m_screen->ViewManager()->SwitchView(m_screen->ViewData().m_viewId, false);
}

}  // namespace Glimora::Word
