// A move set up in the scene, played by identifier through a group.
#pragma once

#include <vector>

#include "kestrum/tween/components/TweenComponentBase.h"
#include "kestrum/tween/core/CTweenMove.h"

namespace Kestrum::Tween {

class TweenMove : public TweenComponentBase<TweenMove, CTweenMove> {
public:
    TweenMove() = default;
    TweenMove(const TweenMove& other);

    std::vector<MoveData> m_moveData;

protected:
    std::unique_ptr<CTweenMove> Build(Platform::SceneObject& target) const override;
};

}  // namespace Kestrum::Tween
