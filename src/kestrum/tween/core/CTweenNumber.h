// A number counted up or down on a text element, shown as a whole number.
#pragma once

#include <string>

#include "kestrum/tween/core/CTweenBase.h"
#include "kestrum/tween/core/TweenSteps.h"

namespace Kestrum::Tween {

// Drives the Text target only. Without loops it plays once.
class CTweenNumber : public CTweenBase<TweenNumberData> {
public:
    CTweenNumber(std::string id, TargetType targetType, Platform::SceneObject& object, NumberData number);
    CTweenNumber(std::string id, TargetType targetType, Platform::SceneObject& object, NumberData number,
                 LoopData loop);

    // Counts from m_from to m_to whatever the text shows now.
    void Play() override;

    const NumberData& Number() const { return m_data; }

private:
    NumberData m_data;
};

}  // namespace Kestrum::Tween
