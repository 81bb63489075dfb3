/*
 * Keeps keys sorted by time and reads values between them by cubic Hermite interpolation. AddKey
 * leaves a new key flat, so SmoothTangents is a separate step, best run once the neighbours are in
 * place because it reads their current times and values and is not rerun on later inserts.
 */
#include "kestrum/ui/utils/KeyedCurve.h"

#include <algorithm>

namespace Kestrum::UI {

namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    const float span = to.time - from.time;
    // Keys sharing a time give slope 0 instead of a division by zero.
    return span > 0.0f ? (to.value - from.value) / span : 0.0f;
}

}  // namespace

std::size_t KeyedCurve::AddKey(float time, float value) {
    // Searching past equal times puts a duplicate after the existing ones; inserting also shifts
    // the indices of later keys.
    const auto at = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
    const auto inserted = m_keys.insert(at, Keyframe{time, value, 0.0f, 0.0f});
    return static_cast<std::size_t>(inserted - m_keys.begin());
}

void KeyedCurve::SmoothTangents(std::size_t index, float weight) {
    if (index >= m_keys.size()) return;
    const bool hasPrevious = index > 0;
    const bool hasNext = index + 1 < m_keys.size();
    float tangent = 0.0f;
    if (hasPrevious && hasNext)
        tangent = (Slope(m_keys[index - 1], m_keys[index]) + Slope(m_keys[index], m_keys[index + 1])) / 2.0f;
    else if (hasPrevious)
        tangent = Slope(m_keys[index - 1], m_keys[index]);
    else if (hasNext)
        tangent = Slope(m_keys[index], m_keys[index + 1]);
    // For keys (0,0), (1,2), (3,2), the middle slopes 2 and 0 average 1; weight 0.25 leaves 0.75.
    tangent *= 1.0f - std::clamp(weight, 0.0f, 1.0f);
    m_keys[index].inTangent = tangent;
    m_keys[index].outTangent = tangent;
}

float KeyedCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // The two checks above keep time strictly inside the range, so next is neither begin nor end
    // and next - 1 is valid.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite basis; the tangents are slopes per unit of time, so they scale with the span.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Kestrum::UI
