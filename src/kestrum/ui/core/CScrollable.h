// One-axis kinetic scrolling of a content element: follows the swipe, stays inside limits and
// coasts to a stop after release.
#pragma once

#include "kestrum/ui/core/SwipeEventData.h"
#include "platform/core/Math.h"
#include "platform/scene/ElementRect.h"

namespace Kestrum::UI {

class CScrollable {
public:
    // limit: (lowest, highest) anchored position of the content along the axis.
    CScrollable(Platform::ElementRect& target, SwipeAxis axis, Platform::Vector2 limit)
        : m_target(&target), m_axis(axis), m_limit(limit) {}

    void OnBeginScroll() { m_scrolling = true; }
    // Moves the content by a swipe movement given in screen pixels.
    void OnScroll(Platform::Vector2 delta);
    void OnEndScroll() { m_scrolling = false; }
    // Per frame: estimates the velocity while scrolling, coasts and clamps while not.
    void UpdateScroll(float dt);

    bool IsScrolling() const { return m_scrolling; }
    Platform::Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Platform::Vector2 velocity) { m_velocity = velocity; }
    float DecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }
    Platform::Vector2 Limit() const { return m_limit; }
    void SetLimit(Platform::Vector2 limit) { m_limit = limit; }

private:
    float& AlongAxis(Platform::Vector2& v) const { return m_axis == SwipeAxis::Horizontal ? v.x : v.y; }
    float ClampToLimit(float value) const;

    Platform::ElementRect* m_target;
    SwipeAxis m_axis;
    Platform::Vector2 m_limit;
    Platform::Vector2 m_velocity{0.0f, 0.0f};
    Platform::Vector2 m_prevPos{0.0f, 0.0f};
    float m_decelerationRate = 0.001f;  // share of the velocity that survives one second
    bool m_scrolling = false;
};

}  // namespace Kestrum::UI
