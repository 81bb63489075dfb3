/*
 * Recounts the row's active icons on each pass and derives its scale and their positions from that
 * count, so icons added or hidden later are picked up unannounced.
 */
#include "corvanta/cross_promo/view/CVIconRow.h"

#include <algorithm>
#include <vector>

#include "corvanta/cross_promo/view/CVIcon.h"
#include "platform/scene/SceneObject.h"

namespace Corvanta::CrossPromo {

void CVIconRow::Update(float /*dt*/) { Arrange(); }

void CVIconRow::Arrange() {
    std::vector<Platform::SceneObject*> icons;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        Platform::SceneObject* child = Owner().Child(i);
        if (child->ActiveSelf() && child->GetComponent<CVIcon>() != nullptr) icons.push_back(child);
    }
    if (icons.empty()) return;
    const float width = m_spacing * static_cast<float>(icons.size());
    // Six icons at 200 need 1200, so a row limited to 1000 shrinks to about 0.83.
    const float fit = width > m_maxWidth && width > 0.0f ? m_maxWidth / width : 1.0f;
    Owner().Rect().localScale = {fit, fit, 1.0f};
    // Three icons at 200 start at -200 and end at 200. The early return keeps size() - 1 from
    // wrapping.
    const float first = -m_spacing * static_cast<float>(icons.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i]->Rect().anchoredPosition = {first + m_spacing * static_cast<float>(i), m_iconY};
}

}  // namespace Corvanta::CrossPromo
