/*
 * Shows one level's star as filled or unfilled, with an optional symbol on it that is held to a
 * maximum size and hidden when no sprite is given.
 */
#include "glimora/word/core/menu/GWSubLevelStar.h"

#include "kestrum/extensions/ImageExtensions.h"

namespace Glimora::Word {

void GWSubLevelStar::SetData(bool isFilled, Platform::SpriteHandle symbol) {
    if (m_symbol) {
        m_symbol->Owner().SetActive(symbol != nullptr);
        if (symbol) {
            m_symbol->sprite = std::move(symbol);
            Kestrum::ImageExtensions::SetMaxSize(*m_symbol, kSymbolMaxSize);
        }
    }
    if (m_content) m_content->sprite = isFilled ? m_filledSprite : m_unfilledSprite;
}

}  // namespace Glimora::Word
