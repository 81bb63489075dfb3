// One row of the word board: a line of letter boxes made from a template, given a word's letters
// left to right and laid out centred in the row.
#pragma once

#include <cstddef>
#include <vector>

#include "kestrum/word/assembling/game/board/WABoardLetter.h"
#include "platform/core/Sprite.h"
#include "platform/scene/ElementRect.h"
#include "platform/scene/World.h"

namespace Kestrum::Word::Assembling {

class WABoardContainer : public Platform::ComponentOf<WABoardContainer> {
public:
    WABoardContainer() = default;
    // A copy takes the scene data only; it makes its own boxes when initialised.
    WABoardContainer(const WABoardContainer& other)
        : ComponentOf(other),
          m_letterTemplate(other.m_letterTemplate),
          m_maxLetter(other.m_maxLetter),
          m_boxSize(other.m_boxSize),
          m_boxGap(other.m_boxGap) {}

    // Takes the row's rectangle and makes m_maxLetter hidden boxes in it.
    void InitContainer();
    // Makes num more hidden boxes from the template, named "letter", at the end of the row.
    void AddLetter(int num);
    // Gives the next box a background and a (hidden) letter; the row grows when it is full.
    void StartContainer(Platform::SpriteHandle box, Platform::SpriteHandle letter);
    // Shows the letters at these positions; positions outside the row's letters are skipped.
    void RevealWord(const std::vector<int>& revealed);

    // The size boxes are shown at and the gap between them, in the row's units; the boxes in use
    // are placed again, centred.
    void SetBoxSize(float size, float gap);

    const std::vector<WABoardLetter*>& Letters() const { return m_letters; }
    // Number of boxes already given a letter.
    int LetterCount() const { return m_cur; }
    Platform::ElementRect* RowRect() const { return m_rect; }

    // Scene data.
    Platform::ObjectTemplate m_letterTemplate;  // one letter box, carrying a WABoardLetter
    int m_maxLetter = 0;                        // boxes made in advance
    float m_boxSize = 0.0f;                     // 0: the row leaves its boxes as the template placed them
    float m_boxGap = 0.0f;

private:
    // Places the boxes in use side by side, centred on the row's pivot.
    void LayoutLetters();

    std::vector<WABoardLetter*> m_letters;
    Platform::ElementRect* m_rect = nullptr;
    int m_cur = 0;
};

}  // namespace Kestrum::Word::Assembling
