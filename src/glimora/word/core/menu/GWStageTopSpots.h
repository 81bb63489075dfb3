// The last stage's panel: only level pictures, locked or greyed once finished; tapping an
// unlocked one starts its first sub-level.
#pragma once

#include "glimora/word/core/menu/GWSelectModeStageBase.h"

namespace Glimora::Word {

class GWStageTopSpots : public Platform::ComponentOf<GWStageTopSpots, GWSelectModeStageBase> {
public:
    // The background leaves this much of the expanded panel below it.
    static constexpr float kBgShorterThanPanel = 100.0f;

    GWStageTopSpots() = default;
    GWStageTopSpots(const GWStageTopSpots& other) : ComponentOf(other) {}

    // A picture per level, grey when the level is finished, with the lock mark while it is
    // locked. Level items beyond the stage's levels are hidden.
    void InitStageTopSpots(GWSelectModeController& controller, Kestrum::Audio::SfxManager* sfxManager, int stageIdx,
                           Platform::SpriteHandle bgSprite, const MenuStageData& stageData);

    // The resize, then the levels' padlocks.
    void UpdateStage(float dt) override;
    // Focuses the stage; an unlocked level, tapped by the player, starts at its first sub-level,
    // a locked one wiggles its padlock with the sound of a refusal.
    void TapLevel(int indexLevel, bool force) override;
    // The panel has no sub-level buttons.
    void TapSubLevel(int) override {}
};

}  // namespace Glimora::Word
