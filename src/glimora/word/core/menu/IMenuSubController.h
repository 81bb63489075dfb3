// One part of the menu scene (the main menu, the selection), set up and updated by the menu.
#pragma once

#include "glimora/word/core/menu/IMenuCoreController.h"
#include "kestrum/core/ISceneStarter.h"

namespace Glimora::Word {

class IMenuSubController {
public:
    virtual ~IMenuSubController() = default;
    virtual IMenuCoreController* MenuController() const = 0;
    virtual void SetMenuController(IMenuCoreController* controller) = 0;
    virtual void InitSubMenu(Kestrum::Core::ISceneStarter& sceneStarter) = 0;
    virtual void UpdateSubMenu(float dt) = 0;
};

}  // namespace Glimora::Word
