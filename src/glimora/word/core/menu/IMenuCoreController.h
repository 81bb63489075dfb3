// What the menu's parts ask of the menu: start a puzzle.
#pragma once

namespace Glimora::Word {

class IMenuCoreController {
public:
    virtual ~IMenuCoreController() = default;
    // Makes the puzzle current and loads the game scene.
    virtual void ToGame(int stageIdx, int levelIdx, int subLevelIdx) = 0;
};

}  // namespace Glimora::Word
