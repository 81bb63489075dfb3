// Runs the step list of one tween: step after step, pass after pass, restarting or running back.
#pragma once

#include <vector>

#include "kestrum/tween/core/TweenData.h"
#include "kestrum/tween/core/TweenLerpData.h"
#include "kestrum/tween/core/TweenTargetData.h"

namespace Kestrum::Tween {

class TweenLerper {
public:
    // The list must hold at least one step.
    TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, LoopData loopData);

    // Advances the current step; true while the tween goes on.
    bool Lerping(float dt);
    // The current step ends: its end values become the target's values.
    void SetDone();
    // Moves to the next step or pass; false when the tween is over.
    bool ShouldLoop();
    void FastForward();
    void Replay();
    void Reset();
    void Swap();

    const std::vector<TweenLerpData>& Nodes() const { return m_nodes; }
    int CurrentLoop() const { return m_curLoop; }
    int Delta() const { return m_delta; }

private:
    TweenLerpData& Current() { return m_nodes[static_cast<std::size_t>(m_target->CurIdx)]; }

    ITweenTargetData* m_target;
    std::vector<TweenLerpData> m_nodes;
    LoopData m_loopData;
    int m_curLoop = 0;
    int m_delta = 1;
};

}  // namespace Kestrum::Tween
