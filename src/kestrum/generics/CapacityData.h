// A bounded integer counter, such as scene loads counted towards the next interstitial.
#pragma once

namespace Kestrum {

class CapacityData {
public:
    explicit CapacityData(int max);
    // Starts at cur, and Reset returns to cur.
    CapacityData(int max, int cur);
    // A counter with other's capacity that starts at, and resets to, other's current count. Plain
    // copies keep the starting count as well, so a counter held in a container stays the same.
    static CapacityData ContinuingFrom(const CapacityData& other);

    int Max() const { return m_max; }
    void SetMax(int max) { m_max = max; }
    int Cur() const { return m_cur; }
    void SetCur(int cur) { m_cur = cur; }

    bool IsAny() const;
    // Only an exact match counts: a count pushed past the capacity is never full.
    bool IsFull() const;
    // Counts up unless full; false when nothing changed.
    bool Add();
    // Counts down while positive; a count at or below zero is set to 0 and false is returned.
    bool Remove();
    void Reset();

private:
    int m_max;
    int m_cur;
    int m_initCur;
};

}  // namespace Kestrum
