// The menu's navigation button: switches between the main menu and the selection.
#pragma once

#include "kestrum/ui/views/ScreenNavigator.h"

namespace Glimora::Word {

class GWMenuScreen : public Platform::ComponentOf<GWMenuScreen, Kestrum::UI::ScreenNavigator> {
public:
    GWMenuScreen() = default;
    GWMenuScreen(const GWMenuScreen& other) : ComponentOf(other) {}

    void Setup(Kestrum::Core::ISceneStarter& sceneStarter, Kestrum::UI::IViewManager& viewManager) override;
    // Switches to the target view; only a switch that happened plays the tap sound.
    void OnTap() override;
};

}  // namespace Glimora::Word
