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

}  // namespace

GWMeaningTable::GWMeaningTable(std::string text) : m_text(std::make_unique<const std::string>(std::move(text))) {
    const std::string_view all = *m_text;
    for (std::size_t pos = 0; pos < all.size();) {
        const std::size_t end = std::min(all.find('\n', pos), all.size());
        std::string_view line = all.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        GWMeaningEntry entry;
        entry.word = Field(line);
        entry.text = Field(line);
        entry.base = Field(line);
        if (!entry.word.empty() && !entry.text.empty()) m_entries.push_back(entry);
    }
    // Stable, so that the first line of a word is the one kept.
    const auto byWord = [](const GWMeaningEntry& a, const GWMeaningEntry& b) { return a.word < b.word; };
    std::stable_sort(m_entries.begin(), m_entries.end(), byWord);
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                [](const GWMeaningEntry& a, const GWMeaningEntry& b) { return a.word == b.word; }),
                    m_entries.end());
}

std::optional<GWMeaningEntry> GWMeaningTable::Find(std::string_view word) const {
    const std::string key = Lowered(word);
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                     [](const GWMeaningEntry& entry, const std::string& k) { return entry.word < k; });
    if (it == m_entries.end() || it->word != key) return std::nullopt;
    return *it;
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
