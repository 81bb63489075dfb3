/*
 * Ties one board row to the meaning card: OnStartGame remembers the row's word, Awake hooks the
 * tap, Update keeps the tap area fitted to the boxes, and OnTap opens the card once the whole word
 * is revealed.
 */
#include "glimora/word/core/meaning/GWBoardWordTap.h"

namespace Glimora::Word {

void GWBoardWordTap::OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) {
    const auto index = static_cast<std::size_t>(m_index);
    // An index outside the puzzle's words, or a null entry, gives an empty word, which OnTap
    // ignores.
    m_word = m_index >= 0 && index < gameData.Words.size() && gameData.Words[index] != nullptr
                 ? gameData.Words[index]->Word
                 : std::string();
}

void GWBoardWordTap::Awake() {
    if (m_area != nullptr) m_tap = std::make_unique<Kestrum::UI::CTapHandler>(*m_area, [this] { OnTap(); });
}

void GWBoardWordTap::Update(float /*dt*/) {
    if (m_row == nullptr || m_area == nullptr) return;
    const float pitch = m_row->m_boxSize + m_row->m_boxGap;
    const int boxes = m_row->LetterCount();
    // Five boxes of 90 with gaps of 10 give an area of 500 by 100, one gap more than the boxes
    // cover.
    m_area->Rect().sizeDelta = boxes > 0 && m_row->m_boxSize > 0.0f
                                   ? Platform::Vector2(pitch * static_cast<float>(boxes), pitch)
                                   : Platform::Vector2();
}

bool GWBoardWordTap::IsFound() const {
    // Without letters the loop below would have nothing to refuse, and an empty row would count as
    // found.
    if (m_row == nullptr || m_row->LetterCount() == 0) return false;
    const auto& letters = m_row->Letters();
    for (int i = 0; i < m_row->LetterCount(); ++i)
        if (letters[static_cast<std::size_t>(i)] == nullptr || !letters[static_cast<std::size_t>(i)]->IsRevealed())
            return false;
    return true;
}

void GWBoardWordTap::OnTap() {
    if (m_card != nullptr && !m_word.empty() && IsFound()) m_card->Show(m_word);
}

}  // namespace Glimora::Word
