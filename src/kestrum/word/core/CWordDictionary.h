// The set of valid words, read from a dictionary text of one word per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrum::Word {

class CWordDictionary {
public:
    CWordDictionary() = default;
    // Every line of text is a word as it stands, letter case and spaces included; a line ends at
    // LF, CR or CRLF. The first empty line ends the list: whatever follows it is ignored.
    // Throws std::length_error for a text of 4 GiB or more.
    explicit CWordDictionary(std::string text);

    CWordDictionary(const CWordDictionary&) = default;
    CWordDictionary& operator=(const CWordDictionary&) = default;
    // The moved-from dictionary is left empty.
    CWordDictionary(CWordDictionary&& other) noexcept;
    CWordDictionary& operator=(CWordDictionary&& other) noexcept;

    // Exact, case-sensitive membership; the empty word is never a member.
    bool Has(std::string_view word) const;
    // Distinct words.
    std::size_t Count() const { return m_count; }

private:
    // A word as its place in m_text rather than a view: a short text lives inside the string
    // object itself, so views would dangle once the dictionary moves.
    struct Slot {
        std::uint32_t offset;
        std::uint32_t length;  // 0: free, as no word is empty
    };

    void Insert(std::uint32_t offset, std::uint32_t length, std::uint64_t hash);

    std::string m_text;
    // Open addressing with linear probing; a power-of-two size, at most half full, so that a
    // miss meets a free slot after a probe or two.
    std::vector<Slot> m_words;
    std::size_t m_count = 0;
    int m_hashShift = 63;  // a slot is picked by the hash's top bits, the best mixed
};

}  // namespace Kestrum::Word
