/*
 * Moves the target along one axis, by the swipe while scrolling and by the remembered velocity
 * afterwards. UpdateScroll has to run during the swipe too, since it measures there the speed used
 * for coasting.
 */
#include "kestrum/ui/core/CScrollable.h"

#include <cmath>

#include "kestrum/extensions/ElementRectExtensions.h"
#include "kestrum/extensions/MathExtensions.h"

namespace Kestrum::UI {

using Platform::Vector2;
namespace Rects = Kestrum::ElementRectExtensions;

float CScrollable::ClampToLimit(float value) const { return MathExtensions::Clamp(value, m_limit.x, m_limit.y); }

void CScrollable::OnScroll(Vector2 delta) {
    Vector2 pos = Rects::Pos(*m_target);
    Vector2 step = Rects::GetScaledPos(*m_target, delta);
    AlongAxis(pos) = ClampToLimit(AlongAxis(pos) + AlongAxis(step));
    Rects::SetPos(*m_target, pos);
}

void CScrollable::UpdateScroll(float dt) {
    Vector2 pos = Rects::Pos(*m_target);
    if (m_scrolling) {
        if (dt > 0.0f) {
            // Blends in the newest speed: a 0.1 s frame counts for 0.2, and from 0.5 s on it
            // replaces the old estimate.
            const float weight = MathExtensions::Clamp(2.0f * dt, 0.0f, 1.0f);
            m_velocity += ((pos - m_prevPos) / dt - m_velocity) * weight;
        }
    } else {
        float& speed = AlongAxis(m_velocity);
        // The power makes decay independent of frame rate: at rate 0.001, a third of a second
        // leaves a tenth.
        speed *= std::pow(m_decelerationRate, dt);
        if (std::abs(speed) < 1.0f) {
            speed = 0.0f;
            AlongAxis(pos) = ClampToLimit(AlongAxis(pos));
        } else {
            AlongAxis(pos) = ClampToLimit(AlongAxis(pos) + speed * dt);
        }
        Rects::SetPos(*m_target, pos);
    }
    m_prevPos = Rects::Pos(*m_target);
}

}  // namespace Kestrum::UI
