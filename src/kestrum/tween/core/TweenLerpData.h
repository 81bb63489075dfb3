// One step of a running tween: a delay, then an eased interpolation from start to end values.
#pragma once

#include <optional>
#include <vector>

#include "kestrum/chrono/Timer.h"
#include "kestrum/tween/core/TweenData.h"
#include "platform/core/Math.h"

namespace Kestrum::Tween {

using TweenValues = std::vector<float>;

class TweenLerpData {
public:
    TweenLerpData(TweenValues start, TweenValues end, TweenData tweenData);
    TweenLerpData(TweenValues start, TweenValues end, float duration, float delay);
    TweenLerpData(Platform::Vector2 start, Platform::Vector2 end, float duration, float delay);
    TweenLerpData(float start, float end, TweenData tweenData);
    TweenLerpData(float start, float end, std::shared_ptr<TimeData> timeData);
    TweenLerpData(float start, float end, float duration, float delay);

    // Advances the step by dt; false once it is over (its end values are applied by the caller).
    bool Lerping(float dt);
    void Lerp(float percentage);
    void Swap();
    void Done();
    // Back to the start values with a freshly drawn delay.
    void Replay();
    void Init(TweenValues start, TweenValues end, TweenData tweenData);
    void SetValues(const TweenValues& newValues) { m_values = newValues; }

    // The step's current values: a copy of their own, never the start or end array itself.
    const TweenValues& Values() const { return m_values; }
    const TweenValues& Start() const { return m_start; }
    const TweenValues& End() const { return m_end; }
    const TweenData& Data() const { return m_tweenData; }
    bool IsDelaying() const { return m_delayTimer.has_value(); }
    bool IsInterpolating() const { return m_lerpTimer.has_value(); }

private:
    TweenValues m_start;
    TweenValues m_end;
    TweenData m_tweenData;
    std::optional<Chrono::Timer> m_delayTimer;
    std::optional<Chrono::Timer> m_lerpTimer;
    TweenValues m_values;
};

}  // namespace Kestrum::Tween
