// A rotation set up in the scene, played by identifier through a group.
#pragma once

#include <vector>

#include "kestrum/tween/components/TweenComponentBase.h"
#include "kestrum/tween/core/CTweenRotation.h"

namespace Kestrum::Tween {

class TweenRotation : public TweenComponentBase<TweenRotation, CTweenRotation> {
public:
    TweenRotation() = default;
    TweenRotation(const TweenRotation& other);

    std::vector<RotationData> m_rotationData;

protected:
    std::unique_ptr<CTweenRotation> Build(Platform::SceneObject& target) const override;
};

}  // namespace Kestrum::Tween
