/*
 * Runs a regular stage's panel, from filling its items to passing a chosen sub-level on. A tap on
 * a level goes first to the controller, which focuses the panel, and then fills the button grid
 * from that level's data. A tap on a button comes back through TapSubLevel, which adds the stage
 * and the selected level. The same buttons serve every level of the stage, so their content is
 * valid only for the level in m_levelIdx.
 */
#include "glimora/word/core/menu/GWStageContent.h"

#include <algorithm>
#include <string>

#include "glimora/word/core/menu/GWLevelContent.h"
#include "glimora/word/core/menu/GWSelectModeController.h"
#include "glimora/word/core/menu/GWSubLevelContent.h"
#include "glimora/word/core/menu/GWSubLevelStar.h"
#include "kestrum/extensions/ElementRectExtensions.h"
#include "kestrum/tween/core/CTweenScale.h"
#include "kestrum/word/assembling/game/core/Constants.h"

namespace Glimora::Word {

namespace Rects = Kestrum::ElementRectExtensions;
using Kestrum::Word::Assembling::Constants;

void GWStageContent::RemapReferences(const Platform::CloneMap& map) {
    GWSelectModeStageBase::RemapReferences(map);
    map.Remap(m_subLevelGroup);
    map.Remap(m_starGroup);
    map.Remap(m_symbolImage);
}

void GWStageContent::InitStageContent(GWSelectModeController& controller, Kestrum::Audio::SfxManager* sfxManager,
                                      int stageIdx, Platform::SpriteHandle bgSprite,
                                      Platform::SpriteHandle symbolSprite, const MenuStageData& stageData) {
    const bool isMiniGame = stageData.StageData.IsMiniGame;
    InitBase(controller, sfxManager, stageIdx, std::move(bgSprite), stageData,
             isMiniGame ? kBgHeightMiniGame : kBgHeight);
    // The parameter is empty after this move, so the code below reads the member.
    m_symbolSprite = std::move(symbolSprite);
    if (m_symbolImage) m_symbolImage->sprite = m_symbolSprite;

    const std::vector<GWSubLevelStar*> stars =
        m_starGroup ? m_starGroup->GetComponentsInChildren<GWSubLevelStar>(true) : std::vector<GWSubLevelStar*>();
    const std::vector<GWLevelContent*> levels =
        m_levelGroup ? m_levelGroup->GetComponentsInChildren<GWLevelContent>(true) : std::vector<GWLevelContent*>();
    // Only levels that have both an item and data are set up. With 6 items and 5 levels, used is 5
    // and the sixth item is hidden; with only 4 stars the shortfall is logged and the fifth level
    // goes without one.
    const std::size_t used = std::min(levels.size(), m_stageData.Levels.size());
    if (stars.size() < used)
        ReportError("has " + std::to_string(stars.size()) + " stars for " + std::to_string(used) + " levels");

    std::size_t count = 0;
    m_levels.clear();
    for (std::size_t li = 0; li < levels.size(); ++li) {
        GWLevelContent& item = *levels[li];
        if (li < used) {
            const MenuLevelData& level = m_stageData.Levels[li];
            item.InitLevelContent(controller, *this, static_cast<int>(li), controller.GetLevelSprite(level.Id.Id),
                                  level);
            // The symbol goes only to finished levels of a regular stage; a null sprite makes the
            // star hide it.
            if (li < stars.size())
                stars[li]->SetData(level.IsComplete, !isMiniGame && level.IsComplete ? m_symbolSprite : nullptr);
            // Ends as the largest sub-level count among the levels shown, which is how many
            // buttons the grid needs.
            count = std::max(count, level.SubLevels.size());
        } else {
            item.Owner().SetActive(false);
        }
        m_levels.push_back(&item);
    }
    // A star under no level would read as a level still to play.
    for (std::size_t si = used; si < stars.size(); ++si) stars[si]->Owner().SetActive(false);

    m_subLevels.clear();
    if (m_subLevelGroup == nullptr) return;
    for (GWSubLevelContent* button : m_subLevelGroup->GetComponentsInChildren<GWSubLevelContent>(true)) {
        button->InitContentBase(controller, *this);
        // The size before the push is this button's index, so a count of 12 leaves buttons 0 to 11
        // active.
        button->Owner().SetActive(m_subLevels.size() < count);
        m_subLevels.push_back(button);
    }
    m_subLevelGroup->SetActive(false);
}

// Replaces the base version instead of calling it, so the resize and the clearing of the selection
// are repeated here.
void GWStageContent::SetFocus(bool flag) {
    if (m_subLevelGroup) m_subLevelGroup->SetActive(flag);
    StartResize(flag);
    if (m_starGroup) {
        // The tween is given only its end scale, so the row is put to zero beforehand. On losing
        // the focus no tween follows, and the stars vanish at once.
        Rects::SetScale(m_starGroup->Rect(), Platform::Vector2{0.0f, 0.0f});
        m_tweenStarGroup.reset();
        if (flag) {
            m_tweenStarGroup = std::make_unique<Kestrum::Tween::CTweenScale>(
                *m_starGroup, Platform::Vector2{1.0f, 1.0f}, kStarPopSeconds, 0.0f, Kestrum::Tween::Easing::Linear,
                Kestrum::Tween::TargetType::ElementRect);
            m_tweenStarGroup->Play();
        }
    }
    if (!flag) ClearSelection();
}

void GWStageContent::UpdateStage(float dt) {
    for (GWSubLevelContent* button : m_subLevels) button->UpdateSubLevel(dt);
    AdvanceResize(dt);
    // A false result means the pop is over; dropping the tween also ends IsStarRowPopping.
    if (m_tweenStarGroup && !m_tweenStarGroup->UpdateTween(dt)) m_tweenStarGroup.reset();
}

void GWStageContent::TapLevel(int indexLevel, bool force) {
    // Stops a repeated tap from restarting the pops and the sound. After a collapse m_levelIdx is
    // -1, so the same level can be chosen again.
    if (indexLevel == m_levelIdx) return;
    // The focus comes before the selection, and is requested even if the index turns out to have
    // no level.
    if (m_selectModeController) m_selectModeController->TapLevel(m_stageIdx);
    if (!HasLevel(indexLevel)) {
        ReportError("has no level " + std::to_string(indexLevel));
        return;
    }
    m_levelIdx = indexLevel;
    for (std::size_t li = 0; li < m_levels.size(); ++li)
        m_levels[li]->SetSelected(static_cast<int>(li) == indexLevel);

    const std::vector<MenuSubLevelData>& subLevels = m_stageData.Levels[static_cast<std::size_t>(indexLevel)].SubLevels;
    // Walks all the buttons, so that those left over from a larger level are hidden. Going from 12
    // sub-levels to 8, buttons 0 to 7 get new data and 8 to 11 are switched off.
    for (std::size_t k = 0; k < m_subLevels.size(); ++k) {
        GWSubLevelContent& button = *m_subLevels[k];
        const bool exists = k < subLevels.size();
        if (exists) button.SetData(static_cast<int>(k), subLevels[k].IsUnlocked, subLevels[k].IsComplete);
        button.Show(exists);
    }
    if (!force && m_sfxManager) m_sfxManager->PlaySound(Constants::SfxButton, 1, 0.0f, false, nullptr);
}

void GWStageContent::TapSubLevel(int idx) {
    // With no level selected there is nothing to start, so the tap is dropped.
    if (m_selectModeController && m_levelIdx >= 0) m_selectModeController->TapSubLevel(m_stageIdx, m_levelIdx, idx);
}

}  // namespace Glimora::Word
