// What every swipe callback receives: the pointer's movement and position, with axis and direction.
#pragma once

#include "platform/core/Math.h"

namespace Kestrum::UI {

enum class SwipeAxis : int { Horizontal = 0, Vertical = 1 };

struct SwipeEventData {
    Platform::Vector2 Delta;  // movement since the previous pointer event, screen pixels
    Platform::Vector2 Pos;    // current pointer position, screen pixels

    SwipeEventData() = default;
    SwipeEventData(Platform::Vector2 delta, Platform::Vector2 pos) : Delta(delta), Pos(pos) {}

    // Horizontal only when the sideways movement is strictly larger; ties and no movement are vertical.
    int Axis() const { return static_cast<int>(IsHorizontal() ? SwipeAxis::Horizontal : SwipeAxis::Vertical); }
    // +1 rightwards or downwards, -1 leftwards or upwards, 0 without movement along the axis.
    // Screen y grows upwards, so a vertical direction is the negated sign of Delta.y.
    int Direction() const { return IsHorizontal() ? Sign(Delta.x) : -Sign(Delta.y); }

private:
    bool IsHorizontal() const { return Abs(Delta.x) > Abs(Delta.y); }
    static float Abs(float v) { return v < 0.0f ? -v : v; }
    static int Sign(float v) { return (v > 0.0f) - (v < 0.0f); }
};

}  // namespace Kestrum::UI
