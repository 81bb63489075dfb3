// What screens, navigators and game code ask of the manager that switches a scene's screens.
#pragma once

#include <string>

#include "kestrum/ui/views/IView.h"
#include "kestrum/ui/views/IViewListener.h"
#include "kestrum/ui/views/ViewState.h"

namespace Kestrum::UI {

class IViewManager {
public:
    virtual ~IViewManager() = default;
    // A show or hide transition is still running.
    virtual bool IsTransitioning() const = 0;
    // Registers the screen under its identifier and sets up its tweens. Which screens start shown
    // is decided by each screen's own ViewData when the manager starts.
    virtual void AddView(IView& view, bool isDefault) = 0;
    virtual void AddViewListener(IViewListener& listener) = 0;
    // Shows (flag true) or hides a screen. False when refused, and then nothing changes: a request
    // is never queued.
    virtual bool SwitchView(const std::string& viewId, bool flag) = 0;
    // Passes a transition moment on to every listener, in registration order.
    virtual void OnSwitchedView(const std::string& viewId, ViewState state) = 0;
    // Once per frame: advances the running transitions.
    virtual void UpdateViewManager(float dt) = 0;
};

}  // namespace Kestrum::UI
