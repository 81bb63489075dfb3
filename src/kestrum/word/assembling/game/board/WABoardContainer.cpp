/*
 * Hands out letter boxes from a row's own pool, left to right. m_letters holds the boxes made and
 * m_cur counts those given a letter, so indexes below m_cur are in use and the others wait hidden.
 * InitContainer fills the pool in advance, StartContainer takes the next box or grows the pool,
 * and RevealWord reaches only boxes in use.
 */
#include "kestrum/word/assembling/game/board/WABoardContainer.h"

#include <utility>

namespace Kestrum::Word::Assembling {

void WABoardContainer::InitContainer() {
    m_rect = &Owner().Rect();
    AddLetter(m_maxLetter);
}

void WABoardContainer::AddLetter(int num) {
    Platform::World* world = GetWorld();
    if (world == nullptr || num <= 0) return;
    if (m_letterTemplate == nullptr) {
        world->GetLog().Error("word board row " + Owner().Name() + " has no letter template");
        return;
    }
    for (int i = 0; i < num; ++i) {
        Platform::SceneObject& box = world->Instantiate(*m_letterTemplate, &Owner());
        box.SetName("letter");
        auto* letter = box.GetComponent<WABoardLetter>();
        if (letter == nullptr) {
            world->GetLog().Error("word board row " + Owner().Name() + ": the letter template has no WABoardLetter");
            // The unusable box goes at once, so no stray object stays in the row; m_letters holds
            // only boxes with a WABoardLetter.
            world->Destroy(box);
            return;
        }
        letter->InitBoardLetter();
        m_letters.push_back(letter);
    }
}

void WABoardContainer::StartContainer(Platform::SpriteHandle box, Platform::SpriteHandle letter) {
    // With five boxes made, the sixth letter finds m_cur at 5 and adds one box.
    if (static_cast<std::size_t>(m_cur) >= m_letters.size()) AddLetter(1);
    // Still full: the template is unusable, which AddLetter has reported.
    if (static_cast<std::size_t>(m_cur) >= m_letters.size()) return;
    m_letters[static_cast<std::size_t>(m_cur)]->StartBoardLetter(std::move(box), std::move(letter));
    ++m_cur;
    // One more box in use moves the centre, so the earlier boxes shift too.
    LayoutLetters();
}

void WABoardContainer::RevealWord(const std::vector<int>& revealed) {
    for (const int position : revealed)
        if (position >= 0 && position < m_cur) m_letters[static_cast<std::size_t>(position)]->RevealLetter();
}

void WABoardContainer::SetBoxSize(float size, float gap) {
    m_boxSize = size;
    m_boxGap = gap;
    LayoutLetters();
}

void WABoardContainer::LayoutLetters() {
    if (m_boxSize <= 0.0f) return;
    const float pitch = m_boxSize + m_boxGap;
    // Three boxes of 100 with gap 12 have pitch 112 and stand at -112, 0 and 112.
    const float first = -0.5f * pitch * static_cast<float>(m_cur - 1);
    for (int i = 0; i < m_cur; ++i) {
        Platform::ElementRect& rect = m_letters[static_cast<std::size_t>(i)]->Owner().Rect();
        const float designWidth = rect.Size().x;
        const float scale = designWidth > 0.0f ? m_boxSize / designWidth : 1.0f;
        rect.anchoredPosition = {first + pitch * static_cast<float>(i), 0.0f};
        rect.localScale = {scale, scale, 1.0f};
    }
}

}  // namespace Kestrum::Word::Assembling
