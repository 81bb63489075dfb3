// The menu's navigation button: switches between the main menu and the selection.
#pragma once

#include "corvanta/cross_promo/view/CVCrossPromo.h"
#include "kestrum/ui/views/ScreenNavigator.h"

namespace Glimora::Word {

class GWMenuScreen : public Platform::ComponentOf<GWMenuScreen, Kestrum::UI::ScreenNavigator> {
public:
    GWMenuScreen() = default;
    GWMenuScreen(const GWMenuScreen& other) : ComponentOf(other), m_isShowCrossPromoIcon(other.m_isShowCrossPromoIcon) {}

    // Also finds the cross-promotion system.
    void Setup(Kestrum::Core::ISceneStarter& sceneStarter, Kestrum::UI::IViewManager& viewManager) override;
    // Switches to the target view; only a switch that happened plays the tap sound. Then, in every
    // case, the cross-promotion icons are shown or hidden as m_isShowCrossPromoIcon says, once the
    // catalogue is in.
    void OnTap() override;

    // Scene data: whether the cross-promotion icons show after this button is tapped.
    bool m_isShowCrossPromoIcon = false;

private:
    Corvanta::CrossPromo::CVCrossPromo* m_crossPromo = nullptr;
};

}  // namespace Glimora::Word
