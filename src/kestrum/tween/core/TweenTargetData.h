// The value record that travels between a tween and its element, one empty subclass per property
// kind to pick the adapter, and the adapter interface.
#pragma once

#include <type_traits>
#include <vector>

namespace Kestrum::Tween {

class ITweenTargetData {
public:
    virtual ~ITweenTargetData() = default;
    std::vector<float> TargetData;  // the values to apply, or the values just read
    int CurIdx = 0;                 // the step now running
};

class TweenMoveData : public ITweenTargetData {};
class TweenRotationData : public ITweenTargetData {};
class TweenScaleData : public ITweenTargetData {};
class TweenFadeData : public ITweenTargetData {};
class TweenColorData : public ITweenTargetData {};
class TweenAnimData : public ITweenTargetData {};
class TweenNumberData : public ITweenTargetData {};

// Reads and writes one property kind of one element.
template <class T>
class ITweenTarget {
public:
    virtual ~ITweenTarget() = default;
    // Stores the element's current value in data.TargetData and returns data.
    virtual T& GetTargetData(T& data) = 0;
    // Applies data.TargetData to the element.
    virtual void SetTargetData(T& data) = 0;
};

// A readable name of each property kind, for messages.
template <class T>
constexpr const char* PropertyKindName() {
    if constexpr (std::is_same_v<T, TweenMoveData>) return "move";
    else if constexpr (std::is_same_v<T, TweenRotationData>) return "rotation";
    else if constexpr (std::is_same_v<T, TweenScaleData>) return "scale";
    else if constexpr (std::is_same_v<T, TweenFadeData>) return "fade";
    else if constexpr (std::is_same_v<T, TweenColorData>) return "colour";
    else if constexpr (std::is_same_v<T, TweenAnimData>) return "sprite animation";
    else return "number";
}

}  // namespace Kestrum::Tween
