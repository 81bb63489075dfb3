/*
 * Takes one letter box through three states: hidden after InitBoardLetter, shown with a hidden
 * glyph after StartBoardLetter, and revealed after RevealLetter. The tweens gathered in the first
 * step are played in the last and advanced by Update, which does nothing before they exist.
 */
#include "kestrum/word/assembling/game/board/WABoardLetter.h"

#include <utility>

#include "platform/scene/SceneObject.h"

namespace Kestrum::Word::Assembling {

void WABoardLetter::RemapReferences(const Platform::CloneMap& map) {
    map.Remap(m_box);
    map.Remap(m_letter);
}

void WABoardLetter::InitBoardLetter() {
    m_revealTweens = std::make_unique<Tween::CTweenChainer>();
    m_revealTweens->Add(Owner(), true);
    Owner().SetActive(false);
}

void WABoardLetter::StartBoardLetter(Platform::SpriteHandle box, Platform::SpriteHandle letter) {
    Owner().SetActive(true);
    // A missing sprite leaves its part of the box empty rather than drawing a plain rectangle.
    if (m_box != nullptr) {
        // Tested before the move below, which may leave the handle empty.
        m_box->SetEnabled(box != nullptr);
        m_box->sprite = std::move(box);
    }
    if (m_letter != nullptr) {
        m_letter->sprite = std::move(letter);
        m_letter->SetNativeSize();
        m_letter->Owner().Rect().localScale = {m_letterScale, m_letterScale, 1.0f};
        m_letter->SetEnabled(false);
    }
}

void WABoardLetter::RevealLetter() {
    // The same position can arrive more than once; this keeps the tweens from starting again.
    if (m_revealed) return;
    m_revealed = true;
    // A glyph without a sprite stays hidden, yet the letter counts as revealed and its tweens
    // play.
    if (m_letter != nullptr && m_letter->sprite != nullptr) m_letter->SetEnabled(true);
    if (m_revealTweens) m_revealTweens->PlayExistingTween({m_revealTweenId});
}

void WABoardLetter::Update(float dt) {
    if (m_revealTweens) m_revealTweens->Update(dt);
}

}  // namespace Kestrum::Word::Assembling
