// The records that time and shape a tween's steps: loops, step type, easing and timing, and which
// UI component of an object a tween drives.
#pragma once

#include <memory>

#include "kestrum/generics/TimeData.h"
#include "kestrum/tween/core/Easing.h"

namespace Kestrum::Tween {

enum class Loop : int { Restart = 0, Yoyo = 1 };

struct LoopData {
    int m_loopCount = 0;  // passes after the first: 0 plays once, a negative count for ever
    Loop m_loopType = Loop::Restart;

    LoopData() = default;
    explicit LoopData(int count) : m_loopCount(count) {}
    LoopData(int count, Loop loopType) : m_loopCount(count), m_loopType(loopType) {}
};

// To: the step's value is the end value. By: it is added to the value the step starts from.
enum class TweenType : int { To = 0, By = 1 };

// Stored in scene data.
enum class TargetType : int { Image = 0, ElementGroup = 1, ElementRect = 2, Text = 3 };

const char* TargetTypeName(TargetType type);

struct TweenData {
    TweenType m_tweenType = TweenType::To;
    Easing m_easeType = Easing::Linear;
    // Shared: steps built from one timing share its ranges, which normalise themselves once.
    std::shared_ptr<TimeData> m_timeData;

    TweenData(TweenType tweenType, Easing easeType, std::shared_ptr<TimeData> timeData)
        : m_tweenType(tweenType), m_easeType(easeType), m_timeData(std::move(timeData)) {}
    TweenData(Easing easeType, std::shared_ptr<TimeData> timeData) : TweenData(TweenType::To, easeType, std::move(timeData)) {}
    explicit TweenData(std::shared_ptr<TimeData> timeData) : TweenData(TweenType::To, Easing::Linear, std::move(timeData)) {}
    TweenData(TweenType tweenType, Easing easeType, TimeData timeData)
        : TweenData(tweenType, easeType, std::make_shared<TimeData>(timeData)) {}
};

}  // namespace Kestrum::Tween
