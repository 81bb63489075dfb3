// One letter box of the word board: a background that shows while the box is in use and a glyph
// that shows once the letter is revealed.
#pragma once

#include <memory>
#include <string>

#include "kestrum/tween/core/CTweenChainer.h"
#include "platform/core/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Kestrum::Word::Assembling {

class WABoardLetter : public Platform::ComponentOf<WABoardLetter> {
public:
    // Identifier of the box's tweens that play when its letter is revealed.
    static constexpr const char* kRevealTweenId = "reveal";
    // The glyph's size relative to its sprite.
    static constexpr float kLetterScale = 0.6f;
    // Margin around a glyph in its box; the layout of a row does not use it.
    static constexpr float m_offsetLetterSize = 15.0f;

    WABoardLetter() = default;
    // A copy points at its own images (after the remap) and gathers its own tweens when initialised.
    WABoardLetter(const WABoardLetter& other)
        : ComponentOf(other),
          m_box(other.m_box),
          m_letter(other.m_letter),
          m_revealTweenId(other.m_revealTweenId),
          m_letterScale(other.m_letterScale) {}
    void RemapReferences(const Platform::CloneMap& map) override;

    // Gathers the reveal tweens of the box's subtree and hides the box until a word needs it.
    void InitBoardLetter();
    // Shows the box with its background; the glyph is set but stays hidden.
    void StartBoardLetter(Platform::SpriteHandle box, Platform::SpriteHandle letter);
    // Shows the glyph and plays the reveal tweens; a second call changes nothing.
    void RevealLetter();

    bool IsRevealed() const { return m_revealed; }
    // Advances the reveal tweens.
    void Update(float dt) override;

    // Scene data.
    Platform::Image* m_box = nullptr;     // the box background
    Platform::Image* m_letter = nullptr;  // the letter glyph
    std::string m_revealTweenId = kRevealTweenId;
    float m_letterScale = kLetterScale;  // the glyph's size relative to its sprite, set when the box starts

private:
    std::unique_ptr<Tween::CTweenChainer> m_revealTweens;
    bool m_revealed = false;
};

}  // namespace Kestrum::Word::Assembling
