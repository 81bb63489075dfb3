/*
 * Steps a count up until it equals the capacity and down while it is positive; Add and Remove
 * return true only when they took a step.
 */
#include "kestrum/generics/CapacityData.h"

namespace Kestrum {

CapacityData::CapacityData(int max) : CapacityData(max, 0) {}

CapacityData::CapacityData(int max, int cur) : m_max(max), m_cur(cur), m_initCur(cur) {}

// With a counter of 5 started at 0 and now at 3, the result resets to 3; a plain copy would reset
// to 0.
CapacityData CapacityData::ContinuingFrom(const CapacityData& other) { return CapacityData(other.m_max, other.m_cur); }

bool CapacityData::IsAny() const { return m_cur > 0; }

bool CapacityData::IsFull() const { return m_cur == m_max; }

bool CapacityData::Add() {
    if (m_cur == m_max) return false;
    ++m_cur;
    return true;
}

bool CapacityData::Remove() {
    if (m_cur > 0) {
        --m_cur;
        return true;
    }
    m_cur = 0;
    return false;
}

void CapacityData::Reset() { m_cur = m_initCur; }

}  // namespace Kestrum
