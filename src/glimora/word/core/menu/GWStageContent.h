// A regular stage's panel: level pictures, a star per level and, while the panel is focused, the
// grid of sub-level buttons of the selected level.
#pragma once

#include <memory>
#include <vector>

#include "glimora/word/core/menu/GWSelectModeStageBase.h"
#include "kestrum/tween/core/ITween.h"

namespace Glimora::Word {

class GWSubLevelContent;

class GWStageContent : public Platform::ComponentOf<GWStageContent, GWSelectModeStageBase> {
public:
    static constexpr float kBgHeight = 610.0f;
    static constexpr float kBgHeightMiniGame = 510.0f;
    static constexpr float kStarPopSeconds = 0.2f;

    GWStageContent() = default;
    GWStageContent(const GWStageContent& other)
        : ComponentOf(other),
          m_subLevelGroup(other.m_subLevelGroup),
          m_starGroup(other.m_starGroup),
          m_symbolImage(other.m_symbolImage) {}
    void RemapReferences(const Platform::CloneMap& map) override;

    // Fills the panel from the stage: a picture per level (level items beyond the stage's levels
    // are hidden), a star per level, and as many sub-level buttons as the stage's largest level
    // has sub-levels. The grid stays hidden until the panel is focused.
    void InitStageContent(GWSelectModeController& controller, Kestrum::Audio::SfxManager* sfxManager, int stageIdx,
                          Platform::SpriteHandle bgSprite, Platform::SpriteHandle symbolSprite,
                          const MenuStageData& stageData);

    // Besides the resize: the grid shows only while focused, and the star row pops in on focus.
    void SetFocus(bool flag) override;
    // The buttons' pops, the resize, then the star row's pop.
    void UpdateStage(float dt) override;
    // Focuses the stage and selects the level: its sub-level buttons pop in, with a sound unless
    // forced. The level already selected is left as it is.
    void TapLevel(int indexLevel, bool force) override;
    // Starts the selected level's sub-level idx.
    void TapSubLevel(int idx) override;

    const std::vector<GWSubLevelContent*>& SubLevels() const { return m_subLevels; }
    bool IsStarRowPopping() const { return m_tweenStarGroup != nullptr; }

    // Scene data.
    Platform::SceneObject* m_subLevelGroup = nullptr;  // holds the GWSubLevelContent items
    Platform::SceneObject* m_starGroup = nullptr;      // holds the GWSubLevelStar items, one per level item
    Platform::Image* m_symbolImage = nullptr;          // shows the stage's symbol; may be absent

private:
    std::vector<GWSubLevelContent*> m_subLevels;
    Platform::SpriteHandle m_symbolSprite;
    std::unique_ptr<Kestrum::Tween::ITween> m_tweenStarGroup;
};

}  // namespace Glimora::Word
