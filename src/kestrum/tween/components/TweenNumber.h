// A number counted on a text element, set up in the scene and played by identifier through a group.
#pragma once

#include "kestrum/tween/components/TweenComponentBase.h"
#include "kestrum/tween/core/CTweenNumber.h"

namespace Kestrum::Tween {

class TweenNumber : public TweenComponentBase<TweenNumber, CTweenNumber> {
public:
    TweenNumber() = default;
    TweenNumber(const TweenNumber& other);

    NumberData m_numData;

protected:
    std::unique_ptr<CTweenNumber> Build(Platform::SceneObject& target) const override;
};

}  // namespace Kestrum::Tween
