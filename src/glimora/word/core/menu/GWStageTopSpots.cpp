/*
 * Runs the last stage's panel, where a level is started directly instead of through a grid of
 * buttons. Focus and collapse come unchanged from the base class. No level is ever recorded as
 * selected, so each tap on the same picture acts anew.
 */
#include "glimora/word/core/menu/GWStageTopSpots.h"

#include "glimora/word/core/menu/GWLevelContent.h"
#include "glimora/word/core/menu/GWSelectModeController.h"

namespace Glimora::Word {

void GWStageTopSpots::InitStageTopSpots(GWSelectModeController& controller, Kestrum::Audio::SfxManager* sfxManager,
                                        int stageIdx, Platform::SpriteHandle bgSprite,
                                        const MenuStageData& stageData) {
    // InitBase needs the background height before it has worked out the expanded size, so the
    // choice is made here too: 740 gives a background of 640, and 640 gives one of 540.
    const float expandedHeight = stageData.StageData.IsMiniGame ? kExpandedHeightMiniGame : kExpandedHeight;
    InitBase(controller, sfxManager, stageIdx, std::move(bgSprite), stageData, expandedHeight - kBgShorterThanPanel);

    const std::vector<GWLevelContent*> levels =
        m_levelGroup ? m_levelGroup->GetComponentsInChildren<GWLevelContent>(true) : std::vector<GWLevelContent*>();
    m_levels.clear();
    for (std::size_t li = 0; li < levels.size(); ++li) {
        GWLevelContent& item = *levels[li];
        if (li < m_stageData.Levels.size()) {
            const MenuLevelData& level = m_stageData.Levels[li];
            item.InitLevelContent(controller, *this, static_cast<int>(li), controller.GetLevelSprite(level.Id.Id),
                                  level);
            item.SetGreyscale(level.IsComplete);
            item.SetLocked(!level.IsUnlocked);
        } else {
            item.Owner().SetActive(false);
        }
        m_levels.push_back(&item);
    }
}

void GWStageTopSpots::UpdateStage(float dt) {
    AdvanceResize(dt);
    for (GWLevelContent* level : m_levels) level->UpdateLevel(dt);
}

void GWStageTopSpots::TapLevel(int indexLevel, bool force) {
    if (m_selectModeController == nullptr) return;
    m_selectModeController->TapLevel(m_stageIdx);
    // A forced call ends here: it focuses the panel but starts no puzzle and makes no sound.
    if (force || !HasLevel(indexLevel)) return;
    const auto li = static_cast<std::size_t>(indexLevel);
    if (m_stageData.Levels[li].IsUnlocked) {
        m_selectModeController->TapSubLevel(m_stageIdx, indexLevel, 0);
    } else {
        // The stage may have more levels than the panel has items: with 6 levels and 5 items,
        // index 5 passes HasLevel but has no padlock to wiggle. The refusal sound is still
        // requested.
        if (li < m_levels.size()) m_levels[li]->WiggleLock();
        m_selectModeController->TapLocked();
    }
}

}  // namespace Glimora::Word
