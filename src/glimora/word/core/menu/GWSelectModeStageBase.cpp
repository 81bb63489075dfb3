/*
 * Does the set-up and height animation common to both kinds of stage panel. InitBase has to come
 * first, as it stores the stage data and the two sizes that the other methods read. From then on a
 * focus change only starts a resize, and UpdateStage moves the panel's height along until the run
 * ends.
 */
#include "glimora/word/core/menu/GWSelectModeStageBase.h"

#include <string>

#include "glimora/word/core/menu/GWLevelContent.h"
#include "kestrum/extensions/ElementRectExtensions.h"
#include "platform/core/TypeName.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

namespace Rects = Kestrum::ElementRectExtensions;

void GWSelectModeStageBase::RemapReferences(const Platform::CloneMap& map) {
    map.Remap(m_bg);
    map.Remap(m_levelGroup);
    map.RemapAll(m_txtStageNames);
    map.Remap(m_stageLock);
    map.Remap(m_starCount);
    map.RemapAll(m_txtStarCount);
}

void GWSelectModeStageBase::InitBase(GWSelectModeController& controller, Kestrum::Audio::SfxManager* sfxManager,
                                     int stageIdx, Platform::SpriteHandle bgSprite, const MenuStageData& stageData,
                                     float bgHeight) {
    // The height is set before the size is read, so m_initialSize pairs the panel's own width with
    // the collapsed 300. A regular stage then expands to 740, a mini-game one to 640.
    Rects::SetHeight(PanelRect(), kCollapsedHeight);
    m_initialSize = Rects::Size(PanelRect());
    m_expandedSize = {m_initialSize.x, stageData.StageData.IsMiniGame ? kExpandedHeightMiniGame : kExpandedHeight};
    m_stageIdx = stageIdx;
    m_selectModeController = &controller;
    m_sfxManager = sfxManager;
    if (m_bg) {
        m_bg->sprite = std::move(bgSprite);
        Rects::SetHeight(m_bg->Owner().Rect(), bgHeight);
    }
    m_stageData = stageData;
    for (Platform::Text* name : m_txtStageNames)
        if (name) name->text = stageData.StageData.Identity.Name;
    ShowStageProgress();
}

// One unlocked level or sub-level is enough for the stage to count as reached. Two levels of 5
// sub-levels with 3 solved in total give "3/10"; a stage without levels stays marked as locked.
void GWSelectModeStageBase::ShowStageProgress() {
    bool isReached = false;
    int solved = 0;
    int total = 0;
    for (const MenuLevelData& level : m_stageData.Levels) {
        isReached = isReached || level.IsUnlocked;
        for (const MenuSubLevelData& subLevel : level.SubLevels) {
            isReached = isReached || subLevel.IsUnlocked;
            solved += subLevel.IsComplete ? 1 : 0;
            ++total;
        }
    }
    if (m_stageLock) m_stageLock->SetActive(!isReached);
    if (m_starCount) m_starCount->SetActive(isReached);
    for (Platform::Text* count : m_txtStarCount)
        if (count) count->text = std::to_string(solved) + "/" + std::to_string(total);
}

void GWSelectModeStageBase::SetFocus(bool flag) {
    StartResize(flag);
    if (!flag) ClearSelection();
}

void GWSelectModeStageBase::UpdateStage(float dt) { AdvanceResize(dt); }

void GWSelectModeStageBase::StartResize(bool focused) {
    // Starting from the present size lets a focus change in mid-resize turn round without a jump;
    // emplace drops the run in progress.
    m_heightLerper.emplace(Rects::Size(PanelRect()), focused ? m_expandedSize : m_initialSize, kDurationExpand);
}

void GWSelectModeStageBase::AdvanceResize(float dt) {
    if (!m_heightLerper) return;
    Platform::Vector2 size;
    if (m_heightLerper->IsLerping(dt, size)) Rects::SetHeight(PanelRect(), size.y);
    else m_heightLerper.reset();
}

void GWSelectModeStageBase::ClearSelection() {
    for (GWLevelContent* level : m_levels)
        if (level) level->ResetContent();
    // No real level has index -1, so a later tap on the level just cleared counts as a new choice.
    m_levelIdx = -1;
}

// Checks against the stage's data, not the panel's items: a valid index may still have no entry in
// m_levels.
bool GWSelectModeStageBase::HasLevel(int indexLevel) const {
    return indexLevel >= 0 && indexLevel < static_cast<int>(m_stageData.Levels.size());
}

void GWSelectModeStageBase::ReportError(const std::string& problem) const {
    if (Platform::World* world = GetWorld())
        world->GetLog().Error(Platform::WithoutNamespaces(TypeName()) + " on '" + Owner().Name() + "' " + problem);
}

}  // namespace Glimora::Word
