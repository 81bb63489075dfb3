// One level picture of a stage panel, with its name, its selection highlight and, on the last
// stage's panel, its lock mark; a tap asks the panel to select the level.
#pragma once

#include "glimora/word/core/menu/GWLockWiggle.h"
#include "glimora/word/core/menu/GWScrollContentBase.h"
#include "glimora/word/core/menu/MenuData.h"
#include "platform/core/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

class GWLevelContent : public Platform::ComponentOf<GWLevelContent, GWScrollContentBase> {
public:
    GWLevelContent() = default;
    // A copy takes the scene data; it is given its level when its panel is set up.
    GWLevelContent(const GWLevelContent& other)
        : ComponentOf(other),
          m_imageView(other.m_imageView),
          m_highlight(other.m_highlight),
          m_txtTitle(other.m_txtTitle),
          m_lock(other.m_lock),
          m_padlock(other.m_padlock) {}
    void RemapReferences(const Platform::CloneMap& map) override;

    // Shows the level's picture (none leaves it empty) and name, unselected.
    void InitLevelContent(GWSelectModeController& selectModeController, ISelectModeStage& stageContent,
                          int levelIndex, Platform::SpriteHandle img, const MenuLevelData& levelData);
    // Opaque picture in its own colours, no highlight, white title in the normal style.
    void ResetContent();
    // Selected: highlight and a white bold title; otherwise the quieter title colour.
    void SetSelected(bool flag);
    // Draws the lock mark, when the item has one.
    void SetLocked(bool flag);
    // The picture drawn in grey (a finished level of the last stage) or in its colours.
    void SetGreyscale(bool flag);
    // Wiggles the lock mark's padlock, when the item has one: the level is still locked.
    void WiggleLock();
    void UpdateLevel(float dt) { m_wiggle.Update(dt); }
    // Asks the panel to select this level.
    void OnTap() override;

    const MenuLevelData& Data() const { return m_data; }
    int LevelIndex() const { return m_levelIndex; }
    bool IsWiggling() const { return m_wiggle.IsPlaying(); }

    // Scene data.
    Platform::Image* m_imageView = nullptr;
    Platform::Image* m_highlight = nullptr;  // drawn only while the level is selected
    Platform::Text* m_txtTitle = nullptr;
    Platform::Image* m_lock = nullptr;       // may be absent: regular stages show no locks
    Platform::SceneObject* m_padlock = nullptr;  // may be absent: the part of the lock mark that wiggles

private:
    MenuLevelData m_data;
    int m_levelIndex = 0;
    GWLockWiggle m_wiggle;
};

}  // namespace Glimora::Word
