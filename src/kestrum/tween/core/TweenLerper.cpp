/*
 * Walks the step list by CurIdx, which lives in the target record along with the values to apply.
 * Lerping copies the running step's values there; when a step ends, SetDone writes its exact end
 * values and ShouldLoop picks the next step, starts another pass or reports the end.
 */
#include "kestrum/tween/core/TweenLerper.h"

#include <algorithm>

namespace Kestrum::Tween {

TweenLerper::TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, LoopData loopData)
    : m_target(&target), m_nodes(std::move(nodes)), m_loopData(loopData) {
    Replay();
}

void TweenLerper::Replay() {
    m_curLoop = m_loopData.m_loopCount;
    m_delta = 1;
    m_target->CurIdx = 0;
    Reset();
}

void TweenLerper::Reset() {
    for (TweenLerpData& node : m_nodes) node.Replay();
}

bool TweenLerper::Lerping(float dt) {
    TweenLerpData& step = Current();
    if (step.Lerping(dt)) {
        m_target->TargetData = step.Values();
        return true;
    }
    SetDone();
    return ShouldLoop();
}

void TweenLerper::SetDone() {
    TweenLerpData& step = Current();
    step.Done();
    m_target->TargetData = step.Values();
}

bool TweenLerper::ShouldLoop() {
    const int count = static_cast<int>(m_nodes.size());
    const int next = m_target->CurIdx + m_delta;
    m_target->CurIdx = next;
    if (next >= 0 && next < count) return true;
    if (m_curLoop == 0) {
        m_target->CurIdx = std::clamp(next, 0, count - 1);
        return false;
    }
    if (m_loopData.m_loopType == Loop::Yoyo) {
        m_delta = -m_delta;
        // With three steps, next is 3 going forward; the flipped delta of -1 makes it 2, the last
        // index.
        m_target->CurIdx = next + m_delta;  // back to the step that just ended
        Swap();
    } else {
        m_target->CurIdx = 0;
    }
    // A negative count is not lowered, so it never reaches the 0 that ends the tween.
    if (m_curLoop > 0) --m_curLoop;
    // Has to follow Swap, because it copies each step's start into its current values.
    Reset();
    return true;
}

void TweenLerper::Swap() {
    for (TweenLerpData& node : m_nodes) node.Swap();
}

void TweenLerper::FastForward() {
    m_target->CurIdx = static_cast<int>(m_nodes.size()) - 1;
    SetDone();
}

}  // namespace Kestrum::Tween
