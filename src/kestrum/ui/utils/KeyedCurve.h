// A one-dimensional curve through keyframes with tangents, evaluated as piecewise cubic Hermite.
#pragma once

#include <cstddef>
#include <vector>

namespace Kestrum::UI {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
};

class KeyedCurve {
public:
    // Inserts a key with flat tangents, keeping the keys ordered by time; returns its index.
    std::size_t AddKey(float time, float value);
    // Gives the key one tangent on both sides: the mean of the slopes to its neighbours, or the
    // slope towards the single neighbour at either end. weight 0 keeps that tangent, 1 flattens it.
    void SmoothTangents(std::size_t index, float weight);
    // The curve's value at time; before the first key and after the last it holds their values.
    // An empty curve is 0 everywhere.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return m_keys; }

private:
    std::vector<Keyframe> m_keys;
};

}  // namespace Kestrum::UI
