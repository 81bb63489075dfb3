// Something in a scene that a screen manager sets up when the scene starts.
#pragma once

#include "kestrum/core/ISceneStarter.h"
#include "kestrum/ui/views/IViewManager.h"

namespace Kestrum::UI {

class IViewComponent {
public:
    virtual ~IViewComponent() = default;
    virtual void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) = 0;
};

}  // namespace Kestrum::UI
