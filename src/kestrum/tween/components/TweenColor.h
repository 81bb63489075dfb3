// A colour change set up in the scene, played by identifier through a group.
#pragma once

#include <vector>

#include "kestrum/tween/components/TweenComponentBase.h"
#include "kestrum/tween/core/CTweenColor.h"

namespace Kestrum::Tween {

class TweenColor : public TweenComponentBase<TweenColor, CTweenColor> {
public:
    TweenColor() = default;
    TweenColor(const TweenColor& other);

    std::vector<ColorData> m_colorData;

protected:
    std::unique_ptr<CTweenColor> Build(Platform::SceneObject& target) const override;
};

}  // namespace Kestrum::Tween
