// What both kinds of stage panel share: the panel's stage, its background and level pictures, and
// the expand and collapse of its height when it gains or loses the focus.
#pragma once

#include <optional>
#include <vector>

#include "glimora/word/core/menu/ISelectModeStage.h"
#include "glimora/word/core/menu/MenuData.h"
#include "kestrum/audio/SfxManager.h"
#include "kestrum/generics/CLerp.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

class GWLevelContent;
class GWSelectModeController;

class GWSelectModeStageBase : public Platform::Component, public ISelectModeStage {
public:
    static constexpr float kDurationExpand = 0.2f;  // seconds of the expand and of the collapse
    static constexpr float kCollapsedHeight = 300.0f;
    static constexpr float kExpandedHeight = 740.0f;
    static constexpr float kExpandedHeightMiniGame = 640.0f;

    GWSelectModeStageBase() = default;
    // A copy takes the scene data; it learns its stage when it is set up.
    GWSelectModeStageBase(const GWSelectModeStageBase& other)
        : Component(other),
          ISelectModeStage(other),
          m_bg(other.m_bg),
          m_levelGroup(other.m_levelGroup),
          m_txtStageNames(other.m_txtStageNames),
          m_stageLock(other.m_stageLock),
          m_starCount(other.m_starCount),
          m_txtStarCount(other.m_txtStarCount) {}
    void RemapReferences(const Platform::CloneMap& map) override;

    // Grows to the expanded size or shrinks to the collapsed one; losing the focus also clears
    // the selected level.
    void SetFocus(bool flag) override;
    // Advances the running expand or collapse.
    void UpdateStage(float dt) override;

    Platform::ElementRect& PanelRect() const { return Owner().Rect(); }
    int StageIdx() const { return m_stageIdx; }
    // The selected level, or -1.
    int LevelIdx() const { return m_levelIdx; }
    const MenuStageData& StageData() const { return m_stageData; }
    Platform::Vector2 InitialSize() const { return m_initialSize; }
    Platform::Vector2 ExpandedSize() const { return m_expandedSize; }
    bool IsResizing() const { return m_heightLerper.has_value(); }
    // The level items in order, unused ones included.
    const std::vector<GWLevelContent*>& Levels() const { return m_levels; }

    // Scene data.
    Platform::Image* m_bg = nullptr;
    Platform::SceneObject* m_levelGroup = nullptr;  // holds the GWLevelContent items
    std::vector<Platform::Text*> m_txtStageNames;   // show the stage's name (the name and its shadow)
    // What even a collapsed panel tells of its stage; each may be absent. The lock mark is drawn
    // while the stage is not reached yet; once it is, the star count shows the sub-levels solved
    // out of the stage's sub-levels ("12/50"; the count and its shadow).
    Platform::SceneObject* m_stageLock = nullptr;
    Platform::SceneObject* m_starCount = nullptr;
    std::vector<Platform::Text*> m_txtStarCount;

protected:
    // The set-up both panels start with: collapsed height, expanded size (smaller for a mini-game
    // stage), stage, background picture at bgHeight, and the stage's name.
    void InitBase(GWSelectModeController& controller, Kestrum::Audio::SfxManager* sfxManager, int stageIdx,
                  Platform::SpriteHandle bgSprite, const MenuStageData& stageData, float bgHeight);
    // The lock mark or the star count, from the stage data.
    void ShowStageProgress();
    void StartResize(bool focused);
    void AdvanceResize(float dt);
    // Every level item back to its unselected look; no level selected.
    void ClearSelection();
    bool HasLevel(int indexLevel) const;
    // The error log line "<panel kind> on '<object>' <problem>".
    void ReportError(const std::string& problem) const;

    GWSelectModeController* m_selectModeController = nullptr;
    Kestrum::Audio::SfxManager* m_sfxManager = nullptr;
    std::vector<GWLevelContent*> m_levels;
    Platform::Vector2 m_expandedSize;
    Platform::Vector2 m_initialSize;
    int m_levelIdx = -1;
    int m_stageIdx = 0;
    MenuStageData m_stageData;
    std::optional<Kestrum::Generic::CLerp> m_heightLerper;
};

}  // namespace Glimora::Word
