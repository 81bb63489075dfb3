// A timed straight-line interpolation between two points, advanced by the frame's elapsed seconds.
#pragma once

#include <optional>

#include "kestrum/chrono/Timer.h"
#include "platform/core/Math.h"

namespace Kestrum::Generic {

class CLerp {
public:
    CLerp(Platform::Vector2 start, Platform::Vector2 end, float duration);

    // Starts over from m_start with a fresh timer.
    void Replay();
    // Sets cur to the point for the elapsed time. The update that passes the duration lands exactly
    // on m_end and is the last to return true; after it the call gives (0, 0) and false until Replay.
    bool IsLerping(float dt, Platform::Vector2& cur);

private:
    Platform::Vector2 m_start;
    Platform::Vector2 m_end;
    float m_duration;
    std::optional<Chrono::Timer> m_timer;  // none once the run has finished
};

}  // namespace Kestrum::Generic
