// Makes an object tappable and gives every tap a short pulse before passing the tap on.
#pragma once

#include <functional>
#include <memory>

#include "kestrum/tween/core/ITween.h"
#include "kestrum/tween/core/Tweener.h"
#include "kestrum/ui/core/CGestureHandler.h"
#include "platform/scene/SceneObject.h"

namespace Kestrum::UI {

class CommonButton {
public:
    static constexpr float kPulseScale = 1.05f;
    static constexpr float kPulseSeconds = 0.1f;  // each way

    // Without a tween, each tap plays a pulse to 105 percent and back. The action runs in the tap
    // itself, right after the animation has started.
    CommonButton(Platform::SceneObject& object, std::function<void()> onTap,
                 std::unique_ptr<Tween::ITween> tween = nullptr);
    CommonButton(const CommonButton&) = delete;
    CommonButton& operator=(const CommonButton&) = delete;

    // Once per frame, so that the animation runs; taps act without it.
    void Update(float dt) { m_tw.Update(dt); }

    const Tween::Tweener& Player() const { return m_tw; }

private:
    void OnTap();

    Tween::Tweener m_tw;
    std::function<void()> m_onTap;
    CTapHandler m_tapHandler;
};

}  // namespace Kestrum::UI
