/*
 * Shows one level in a stage panel and passes taps on it back to that panel. InitLevelContent ties
 * the item to its panel and level and then resets its look; the setters afterwards change one
 * aspect each. Selection is not stored here: OnTap only reports the index, and the look changes
 * when SetSelected is called.
 */
#include "glimora/word/core/menu/GWLevelContent.h"

#include "glimora/word/core/menu/ISelectModeStage.h"
#include "glimora/word/core/shared/GWConstants.h"

namespace Glimora::Word {

void GWLevelContent::RemapReferences(const Platform::CloneMap& map) {
    map.Remap(m_imageView);
    map.Remap(m_highlight);
    map.Remap(m_txtTitle);
    map.Remap(m_lock);
    map.Remap(m_padlock);
}

void GWLevelContent::InitLevelContent(GWSelectModeController& selectModeController, ISelectModeStage& stageContent,
                                      int levelIndex, Platform::SpriteHandle img, const MenuLevelData& levelData) {
    InitContentBase(selectModeController, stageContent);
    m_levelIndex = levelIndex;
    if (m_imageView) m_imageView->sprite = std::move(img);
    m_data = levelData;
    if (m_txtTitle) m_txtTitle->text = levelData.Id.Name;
    ResetContent();
}

// Leaves the lock mark, the greyscale flag and a running wiggle alone; those change only through
// their own methods.
void GWLevelContent::ResetContent() {
    // Opaque white: the picture in its own colours.
    if (m_imageView) m_imageView->color = Platform::Color::White();
    if (m_highlight) m_highlight->Owner().SetActive(false);
    if (m_txtTitle) {
        m_txtTitle->color = Platform::Color::White();
        m_txtTitle->bold = false;
    }
}

void GWLevelContent::SetSelected(bool flag) {
    if (m_highlight) m_highlight->Owner().SetActive(flag);
    if (m_txtTitle == nullptr) return;
    // An unselected title gets the inactive colour, not the white that ResetContent gives it, so
    // SetSelected(false) and a reset look different.
    m_txtTitle->color = flag ? Platform::Color::White() : GWConstants::LevelContentTextInactive;
    m_txtTitle->bold = flag;
}

void GWLevelContent::SetLocked(bool flag) {
    if (m_lock) m_lock->Owner().SetActive(flag);
}

void GWLevelContent::SetGreyscale(bool flag) {
    if (m_imageView) m_imageView->greyscale = flag;
}

void GWLevelContent::WiggleLock() {
    if (m_padlock) m_wiggle.Play(*m_padlock);
}

void GWLevelContent::OnTap() {
    if (m_stageContent) m_stageContent->TapLevel(m_levelIndex, false);
}

}  // namespace Glimora::Word
