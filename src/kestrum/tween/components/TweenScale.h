// A scale change set up in the scene, played by identifier through a group.
#pragma once

#include <vector>

#include "kestrum/tween/components/TweenComponentBase.h"
#include "kestrum/tween/core/CTweenScale.h"

namespace Kestrum::Tween {

class TweenScale : public TweenComponentBase<TweenScale, CTweenScale> {
public:
    TweenScale() = default;
    TweenScale(const TweenScale& other);

    std::vector<ScaleData> m_scaleData;

protected:
    std::unique_ptr<CTweenScale> Build(Platform::SceneObject& target) const override;
};

}  // namespace Kestrum::Tween
