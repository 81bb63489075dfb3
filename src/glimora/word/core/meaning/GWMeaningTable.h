// The words' short meanings as the build writes them: one line per word, "word<TAB>text" or
// "word<TAB>text<TAB>base" for an inflected form whose text points to its base ("Plural of cat").
// Looked up by binary search over the lines; the table keeps the text it was made from and, for
// each word, only where its line starts (4 bytes a word), so that the 40,000 meanings cost little
// more than their text.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Glimora::Word {

struct GWMeaningEntry {
    std::string_view word;
    std::string_view text;
    std::string_view base;  // empty unless the word is a form of another
};

class GWMeaningTable {
public:
    GWMeaningTable() = default;
    // Lines that are blank, start with '#' or have no text are passed over, and so is every line
    // after the first of a word; the lines need not be sorted.
    explicit GWMeaningTable(std::string text);
    // The entries point into the table's own text, which stays where it is when the table moves.
    GWMeaningTable(GWMeaningTable&&) = default;
    GWMeaningTable& operator=(GWMeaningTable&&) = default;
    GWMeaningTable(const GWMeaningTable&) = delete;
    GWMeaningTable& operator=(const GWMeaningTable&) = delete;

    // The word's entry, its letter case ignored; none for a word the table does not hold.
    std::optional<GWMeaningEntry> Find(std::string_view word) const;
    // What the card says of the word: its text, and for a form the base's text on a line after
    // it; kNoMeaning for a word without one.
    std::string CardText(std::string_view word) const;
    std::size_t Size() const { return m_lines.size(); }

    static constexpr const char* kNoMeaning = "No meaning is known for this word.";

private:
    // The entry of the line that starts at offset in the text.
    GWMeaningEntry EntryAt(std::uint32_t offset) const;

    std::unique_ptr<const std::string> m_text;
    std::vector<std::uint32_t> m_lines;  // where each word's line starts in the text, by word
};

}  // namespace Glimora::Word
