// The step records that the kinds built in code are configured with: a value and its timing.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "kestrum/generics/RangeData.h"
#include "kestrum/generics/TimeData.h"
#include "kestrum/tween/core/TweenData.h"
#include "kestrum/tween/core/TweenLerpData.h"
#include "platform/core/Math.h"

namespace Kestrum::Tween {

struct MoveData {
    Platform::Vector2 m_pos;  // anchored position
    TweenData m_tweenData;

    MoveData(Platform::Vector2 pos, TweenData tweenData) : m_pos(pos), m_tweenData(std::move(tweenData)) {}
    MoveData(Platform::Vector2 pos, float duration, TweenType tweenType, Easing ease, float delay)
        : MoveData(pos, TweenData(tweenType, ease, std::make_shared<TimeData>(duration, delay))) {}
    // The duration is drawn from the range at each play.
    MoveData(Platform::Vector2 pos, RangeData range, TweenType tweenType, Easing ease)
        : MoveData(pos, TweenData(tweenType, ease, std::make_shared<TimeData>(range))) {}
};

struct RotationData {
    float m_rotation;  // degrees about the screen axis
    TweenData m_tweenData;

    RotationData(float rotation, TweenData tweenData) : m_rotation(rotation), m_tweenData(std::move(tweenData)) {}
    RotationData(float rotation, float duration, Easing ease, float delay)
        : RotationData(rotation, TweenData(ease, std::make_shared<TimeData>(duration, delay))) {}
};

struct ScaleData {
    Platform::Vector2 m_scale;
    TweenData m_tweenData;

    ScaleData(Platform::Vector2 scale, TweenData tweenData) : m_scale(scale), m_tweenData(std::move(tweenData)) {}
    ScaleData(Platform::Vector2 scale, float duration, Easing ease, float delay)
        : ScaleData(scale, TweenData(ease, std::make_shared<TimeData>(duration, delay))) {}
};

struct FadeData {
    float m_alpha;  // 0 to 1
    TweenData m_tweenData;

    FadeData(float alpha, TweenData tweenData) : m_alpha(alpha), m_tweenData(std::move(tweenData)) {}
    FadeData(float alpha, float duration, Easing ease, float delay)
        : FadeData(alpha, TweenData(ease, std::make_shared<TimeData>(duration, delay))) {}
};

struct ColorData {
    Platform::Color m_color;  // r, g, b, a
    TweenData m_tweenData;

    ColorData(Platform::Color color, TweenData tweenData) : m_color(color), m_tweenData(std::move(tweenData)) {}
};

// A number counted from one value to another; it does not depend on what the element shows.
struct NumberData {
    float m_from = 0.0f;
    float m_to = 0.0f;
    Easing m_easeType = Easing::Linear;
    std::shared_ptr<TimeData> m_timeData;

    // An instant count from 0 to 0, for scene data to fill in.
    NumberData() : m_timeData(std::make_shared<TimeData>(0.0f)) {}
    NumberData(float from, float to, Easing easeType, std::shared_ptr<TimeData> timeData)
        : m_from(from), m_to(to), m_easeType(easeType), m_timeData(std::move(timeData)) {}
    NumberData(float from, float to, Easing easeType, TimeData timeData)
        : NumberData(from, to, easeType, std::make_shared<TimeData>(timeData)) {}
};

// Where a step ends: its own value for To, the start plus its value for By (component by component).
inline std::vector<float> StepEnd(const std::vector<float>& start, const std::vector<float>& value, TweenType type) {
    if (type == TweenType::To) return value;
    std::vector<float> end = value;
    for (std::size_t i = 0; i < end.size() && i < start.size(); ++i) end[i] += start[i];
    return end;
}

// The steps of one play: the first starts from cur (the element's value), each later one from the
// end of the step before it.
template <class Step, class ValueOf>
std::vector<TweenLerpData> ChainSteps(std::vector<float> cur, const std::vector<Step>& steps, ValueOf valueOf) {
    std::vector<TweenLerpData> lerps;
    lerps.reserve(steps.size());
    for (const Step& step : steps) {
        std::vector<float> end = StepEnd(cur, valueOf(step), step.m_tweenData.m_tweenType);
        lerps.emplace_back(cur, end, step.m_tweenData);
        cur = std::move(end);
    }
    return lerps;
}

// A copy of the steps whose timings are their own: a copied scene object must not share (and
// re-normalise) the ranges of the object it was copied from.
template <class Step>
std::vector<Step> WithOwnTiming(std::vector<Step> steps) {
    for (Step& step : steps)
        if (step.m_tweenData.m_timeData)
            step.m_tweenData.m_timeData = std::make_shared<TimeData>(*step.m_tweenData.m_timeData);
    return steps;
}
inline NumberData WithOwnTiming(NumberData number) {
    if (number.m_timeData) number.m_timeData = std::make_shared<TimeData>(*number.m_timeData);
    return number;
}

}  // namespace Kestrum::Tween
