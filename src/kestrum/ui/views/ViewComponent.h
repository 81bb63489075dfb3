// Base of the scene components that a screen manager lists and sets up: screens and navigators.
#pragma once

#include "kestrum/ui/views/IViewComponent.h"
#include "platform/scene/Component.h"

namespace Kestrum::UI {

class ViewComponent : public Platform::Component, public IViewComponent {};

}  // namespace Kestrum::UI
