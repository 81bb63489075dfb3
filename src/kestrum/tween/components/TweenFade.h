// A fade set up in the scene, played by identifier through a group.
#pragma once

#include <vector>

#include "kestrum/tween/components/TweenComponentBase.h"
#include "kestrum/tween/core/CTweenFade.h"

namespace Kestrum::Tween {

class TweenFade : public TweenComponentBase<TweenFade, CTweenFade> {
public:
    TweenFade() = default;
    TweenFade(const TweenFade& other);

    std::vector<FadeData> m_fadeData;
    bool m_shouldFlipOnStart = false;

protected:
    std::unique_ptr<CTweenFade> Build(Platform::SceneObject& target) const override;
};

}  // namespace Kestrum::Tween
