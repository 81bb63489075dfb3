// A button of the scene data: a tap gives it the usual little pulse and runs the action that the
// scene setup bound to it.
#pragma once

#include <functional>
#include <memory>

#include "kestrum/ui/buttons/CommonButton.h"
#include "platform/scene/Component.h"

namespace Glimora::Word {

class GWTapAction : public Platform::ComponentOf<GWTapAction> {
public:
    GWTapAction() = default;
    explicit GWTapAction(std::function<void()> onTap) : m_onTap(std::move(onTap)) {}
    // A copy takes the action; it hooks itself up when it wakes.
    GWTapAction(const GWTapAction& other) : ComponentOf(other), m_onTap(other.m_onTap) {}

    void Awake() override;
    void Update(float dt) override;

    // Scene data.
    std::function<void()> m_onTap;

private:
    std::unique_ptr<Kestrum::UI::CommonButton> m_button;
};

}  // namespace Glimora::Word
