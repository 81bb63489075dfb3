// The settings of the menu: a gear in the main menu's top corner and the settings screen with its
// reset confirmation, shown over the menu by a screen manager of their own.
#pragma once

#include "glimora/word/core/settings/GWSettingsController.h"
#include "kestrum/ui/views/CScreenManager.h"
#include "platform/input/InputSystem.h"
#include "platform/render/SpriteStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

struct SettingsMenu {
    GWSettingsController& controller;  // a sub-controller of the menu
    Kestrum::UI::CScreenManager& screens;  // a scene controller, after the menu's own screen manager
};

// The gear goes on the main menu's view, the screens on the canvas over everything else built so
// far; input, when given, brings Escape to the open screen.
SettingsMenu BuildSettings(Platform::World& world, Platform::SceneObject& canvas, Platform::SceneObject& mainMenuView,
                           const Platform::SpriteStore& sprites, Platform::InputSystem* input);

}  // namespace Glimora::Word
