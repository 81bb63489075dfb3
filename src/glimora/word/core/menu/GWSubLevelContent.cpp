/*
 * Drives one button of the sub-level grid. The panel calls SetData and then Show when a level is
 * selected, and UpdateSubLevel has to keep running for the pop and the padlock's wiggle to
 * advance. A tap reports only the button's index; the panel knows which level it belongs to.
 */
#include "glimora/word/core/menu/GWSubLevelContent.h"

#include "glimora/word/core/menu/GWSelectModeController.h"
#include "glimora/word/core/menu/ISelectModeStage.h"
#include "kestrum/extensions/ElementRectExtensions.h"
#include "kestrum/tween/core/CTweenScale.h"

namespace Glimora::Word {

void GWSubLevelContent::RemapReferences(const Platform::CloneMap& map) {
    map.Remap(m_content);
    map.Remap(m_lock);
    map.Remap(m_number);
    map.Remap(m_padlock);
}

void GWSubLevelContent::InitContentBase(GWSelectModeController& selectMode, ISelectModeStage& stageContent) {
    GWScrollContentBase::InitContentBase(selectMode, stageContent);
    m_rectTransform = &Owner().Rect();
}

void GWSubLevelContent::SetData(int subLevelIdx, bool isUnlocked, bool isComplete) {
    Owner().SetActive(true);
    m_subLevelIdx = subLevelIdx;
    m_isUnlocked = isUnlocked;
    // Picture and lock are independent: an unlocked, unsolved sub-level shows m_lockedSprite
    // together with its number.
    if (m_content) m_content->sprite = isComplete ? m_unlockedSprite : m_lockedSprite;
    if (m_lock) m_lock->Owner().SetActive(!isUnlocked);
    if (m_number) m_number->Owner().SetActive(isUnlocked);
}

void GWSubLevelContent::Show(bool flag) {
    Owner().SetActive(flag);
    // Both choices are the button's own rectangle; the second serves a button shown before
    // InitContentBase.
    Platform::ElementRect& rect = m_rectTransform ? *m_rectTransform : Owner().Rect();
    Kestrum::ElementRectExtensions::SetScale(rect, Platform::Vector2{0.0f, 0.0f});
    // Replacing the tween drops a pop still running, so quick changes of level restart it from
    // zero.
    m_tweenTwitch = std::make_unique<Kestrum::Tween::CTweenScale>(Owner(), Platform::Vector2{1.0f, 1.0f}, kPopSeconds,
                                                                  0.0f, Kestrum::Tween::Easing::Linear,
                                                                  Kestrum::Tween::TargetType::ElementRect);
    m_tweenTwitch->Play();
}

void GWSubLevelContent::UpdateSubLevel(float dt) {
    if (m_tweenTwitch && !m_tweenTwitch->UpdateTween(dt)) m_tweenTwitch.reset();
    m_wiggle.Update(dt);
}

void GWSubLevelContent::OnTap() {
    if (m_isUnlocked) {
        if (m_stageContent) m_stageContent->TapSubLevel(m_subLevelIdx);
        return;
    }
    if (m_padlock) m_wiggle.Play(*m_padlock);
    if (m_selectModeController) m_selectModeController->TapLocked();
}

}  // namespace Glimora::Word
