#include "glimora/word/core/meaning/GWMeaningTable.h"

#include <algorithm>
#include <cctype>

namespace Glimora::Word {

namespace {

std::string Lowered(std::string_view word) {
    std::string lowered(word);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

std::string_view Field(std::string_view& line) {
    const std::size_t tab = line.find('\t');
    const std::string_view field = line.substr(0, tab);
    line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    return field;
}

// The line that starts at offset, without its line break.
std::string_view LineAt(std::string_view all, std::size_t offset) {
    std::string_view line = all.substr(offset, std::min(all.find('\n', offset), all.size()) - offset);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string_view WordOf(std::string_view line) { return line.substr(0, line.find('\t')); }

}  // namespace

GWMeaningTable::GWMeaningTable(std::string text) : m_text(std::make_unique<const std::string>(std::move(text))) {
    const std::string_view all = *m_text;
    // Offsets of 32 bits reach any text the table is given: a meanings file is a few megabytes.
    if (all.size() > UINT32_MAX) return;
    for (std::size_t pos = 0; pos < all.size();) {
        const std::string_view line = LineAt(all, pos);
        const auto start = static_cast<std::uint32_t>(pos);
        pos = std::min(all.find('\n', pos), all.size()) + 1;
        if (line.empty() || line.front() == '#') continue;
        const GWMeaningEntry entry = EntryAt(start);
        if (!entry.word.empty() && !entry.text.empty()) m_lines.push_back(start);
    }
    // Stable, so that the first line of a word is the one kept.
    const auto word = [all](std::uint32_t offset) { return WordOf(LineAt(all, offset)); };
    std::stable_sort(m_lines.begin(), m_lines.end(), [&word](std::uint32_t a, std::uint32_t b) { return word(a) < word(b); });
    m_lines.erase(std::unique(m_lines.begin(), m_lines.end(), [&word](std::uint32_t a, std::uint32_t b) { return word(a) == word(b); }),
                  m_lines.end());
    m_lines.shrink_to_fit();
}

GWMeaningEntry GWMeaningTable::EntryAt(std::uint32_t offset) const {
    std::string_view line = LineAt(*m_text, offset);
    GWMeaningEntry entry;
    entry.word = Field(line);
    entry.text = Field(line);
    entry.base = Field(line);
    return entry;
}

std::optional<GWMeaningEntry> GWMeaningTable::Find(std::string_view word) const {
    if (m_lines.empty()) return std::nullopt;  // also a table made empty, which has no text
    const std::string key = Lowered(word);
    const std::string_view all = *m_text;
    const auto it = std::lower_bound(m_lines.begin(), m_lines.end(), key, [all](std::uint32_t offset, const std::string& k) {
        return WordOf(LineAt(all, offset)) < k;
    });
    if (it == m_lines.end() || WordOf(LineAt(all, *it)) != key) return std::nullopt;
    return EntryAt(*it);
}

std::string GWMeaningTable::CardText(std::string_view word) const {
    const std::optional<GWMeaningEntry> entry = Find(word);
    if (!entry) return kNoMeaning;
    std::string text(entry->text);
    // One step only: a base is never itself a form in the build's table.
    if (const std::optional<GWMeaningEntry> base = entry->base.empty() ? std::nullopt : Find(entry->base))
        text += "\n" + std::string(base->text);
    return text;
}

}  // namespace Glimora::Word
