// A tappable object that shows or hides one screen, with a sound when the switch is accepted, and
// that switches other objects on and off together with that screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kestrum/audio/SfxManager.h"
#include "kestrum/ui/core/CGestureHandler.h"
#include "kestrum/ui/views/IViewListener.h"
#include "kestrum/ui/views/ViewComponent.h"
#include "kestrum/ui/views/ViewNavigatorData.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"

namespace Kestrum::UI {

// Screens of the game derive from it and replace its steps.
class ScreenNavigator : public Platform::ComponentOf<ScreenNavigator, ViewComponent>, public IViewListener {
public:
    ScreenNavigator() = default;
    // A copy takes the scene data only; it hooks its own taps when it is set up.
    ScreenNavigator(const ScreenNavigator& other)
        : ComponentOf(other), IViewListener(other), m_data(other.m_data), m_listeners(other.m_listeners) {}

    // Takes the engine's effects manager, makes its object tappable and, when objects follow the
    // screen, listens to the manager. Without an effects manager it reports once and stays silent.
    void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) override;
    // Objects of m_listeners appear as the screen m_data.m_viewId (matched exactly) starts to
    // appear, and disappear as it starts to disappear; other screens are ignored.
    void OnChangeVisibility(const std::string& viewId, ViewState state) override;
    // Asks for the switch; only an accepted one plays the sound.
    virtual void OnTap();

    void RemapReferences(const Platform::CloneMap& map) override { map.RemapAll(m_listeners); }

    // Scene data.
    ViewNavigatorData m_data;
    std::vector<Platform::SceneObject*> m_listeners;  // switched on and off with the screen

protected:
    void ReportError(const std::string& problem) const;

    IViewManager* m_viewManager = nullptr;
    std::unique_ptr<CGestureHandler> m_tapHandler;
    Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Kestrum::UI
