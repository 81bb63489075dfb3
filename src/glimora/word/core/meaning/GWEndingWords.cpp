/*
 * Lays a puzzle's words out on ready-made chips in two passes: Fill first breaks the words
 * greedily into rows, then places each row centred on x = 0. m_words matches m_chips index for
 * index, and WordOn and ShowMeaning read it.
 */
#include "glimora/word/core/meaning/GWEndingWords.h"

#include <algorithm>

#include "kestrum/extensions/StringExt.h"

namespace Glimora::Word {

void GWEndingWords::OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) {
    std::vector<std::string> words;
    for (const auto* word : gameData.Words)
        if (word != nullptr) words.push_back(word->Word);
    Fill(words);
}

void GWEndingWords::Fill(const std::vector<std::string>& words) {
    // Words beyond the number of chips are dropped, so an index into m_words is also valid for
    // m_chips.
    m_words.assign(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(std::min(words.size(), m_chips.size())));
    // Rows as wide as they may be, filled in order.
    const auto widthOf = [&](const std::string& word) {
        return m_layout.characterWidth * static_cast<float>(word.size()) + m_layout.padding;
    };
    std::vector<std::vector<std::size_t>> rows;
    float rowWidth = 0.0f;
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        const float width = widthOf(m_words[i]);
        // In the default layout a five-letter word takes 29 * 5 + 60 = 205. Four of them with gaps
        // fill 880; a fifth would reach 1105, over 1000, and opens a new row. A word wider than a
        // row gets one to itself.
        if (rows.empty() || rowWidth + m_layout.gap + width > m_layout.rowWidth) {
            rows.emplace_back();
            rowWidth = width;
        } else {
            rowWidth += m_layout.gap + width;
        }
        rows.back().push_back(i);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Starting one gap below zero cancels the gap added before the row's first chip.
        float width = -m_layout.gap;
        for (const std::size_t i : rows[r]) width += m_layout.gap + widthOf(m_words[i]);
        float x = -width / 2.0f;
        for (const std::size_t i : rows[r]) {
            const Chip& chip = m_chips[i];
            const float w = widthOf(m_words[i]);
            if (chip.object != nullptr) {
                // x runs along the chips' left edges, so half a width leads to the centre: two
                // chips of 205 span 430 and sit at -112.5 and 112.5.
                chip.object->Rect().anchoredPosition = {x + w / 2.0f, -static_cast<float>(r) * m_layout.rowHeight};
                chip.object->Rect().sizeDelta = {w, m_layout.height};
            }
            if (chip.label != nullptr) chip.label->text = Kestrum::StringExt::ToUpper(m_words[i]);
            x += w + m_layout.gap;
        }
    }
    for (std::size_t i = 0; i < m_chips.size(); ++i)
        if (m_chips[i].object != nullptr) m_chips[i].object->SetActive(i < m_words.size());
}

std::string GWEndingWords::WordOn(std::size_t i) const { return i < m_words.size() ? m_words[i] : std::string(); }

void GWEndingWords::ShowMeaning(std::size_t i) {
    if (m_card != nullptr && i < m_words.size()) m_card->Show(m_words[i]);
}

}  // namespace Glimora::Word
