// One sub-level button of a stage panel's grid: solved or not, locked or not; it pops in when its
// level is selected, and a tap on an unlocked one starts the puzzle.
#pragma once

#include <memory>

#include "glimora/word/core/menu/GWLockWiggle.h"
#include "glimora/word/core/menu/GWScrollContentBase.h"
#include "kestrum/tween/core/ITween.h"
#include "platform/core/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/ElementRect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

class GWSubLevelContent : public Platform::ComponentOf<GWSubLevelContent, GWScrollContentBase> {
public:
    static constexpr float kPopSeconds = 0.2f;

    GWSubLevelContent() = default;
    // A copy takes the scene data; it is given its sub-level when its level is selected.
    GWSubLevelContent(const GWSubLevelContent& other)
        : ComponentOf(other),
          m_content(other.m_content),
          m_lock(other.m_lock),
          m_number(other.m_number),
          m_padlock(other.m_padlock),
          m_unlockedSprite(other.m_unlockedSprite),
          m_lockedSprite(other.m_lockedSprite) {}
    void RemapReferences(const Platform::CloneMap& map) override;

    // The shared set-up, then the button keeps its own rectangle for the pop.
    void InitContentBase(GWSelectModeController& selectMode, ISelectModeStage& stageContent) override;
    // Activates the button for sub-level subLevelIdx. The picture follows completion (solved:
    // m_unlockedSprite, else m_lockedSprite); the lock mark and, the other way round, the number
    // follow the unlocked state.
    void SetData(int subLevelIdx, bool isUnlocked, bool isComplete);
    // Active iff flag; either way the button starts a pop from nothing to its full size.
    void Show(bool flag);
    void UpdateSubLevel(float dt);
    // An unlocked button passes the tap on to its panel; a locked one wiggles its padlock and
    // asks the selection for the sound of a refusal.
    void OnTap() override;

    int SubLevelIdx() const { return m_subLevelIdx; }
    bool IsUnlocked() const { return m_isUnlocked; }
    bool IsPopping() const { return m_tweenTwitch != nullptr; }
    bool IsWiggling() const { return m_wiggle.IsPlaying(); }

    // Scene data.
    Platform::Image* m_content = nullptr;
    Platform::Image* m_lock = nullptr;  // the lock mark
    // May be absent. Drawn only while unlocked: under a lock that fades with its view it would
    // show through.
    Platform::Text* m_number = nullptr;
    Platform::SceneObject* m_padlock = nullptr;  // may be absent: the part of the lock mark that wiggles
    Platform::SpriteHandle m_unlockedSprite;  // a solved sub-level
    Platform::SpriteHandle m_lockedSprite;    // one still to solve

private:
    std::unique_ptr<Kestrum::Tween::ITween> m_tweenTwitch;
    GWLockWiggle m_wiggle;
    int m_subLevelIdx = 0;
    bool m_isUnlocked = false;
    Platform::ElementRect* m_rectTransform = nullptr;
};

}  // namespace Glimora::Word
