#include "kestrum/word/core/CWordDictionary.h"

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Kestrum::Word {

namespace {

std::uint64_t Load64(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

std::uint64_t Load32(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

constexpr std::uint64_t EveryByte(char c) { return 0x0101010101010101ull * static_cast<unsigned char>(c); }

// The top bit of each byte of v that is zero, and of no other.
constexpr std::uint64_t ZeroBytes(std::uint64_t v) {
    constexpr std::uint64_t lows = 0x7F7F7F7F7F7F7F7Full;
    return ~(((v & lows) + lows) | v | lows);
}

// Lines in the whole text, blank ones included: enough room for the words before the first
// blank one. A CRLF pair counts once, at its LF, except across two chunks: an overcount is harmless.
std::size_t CountLinesAtMost(std::string_view text) {
    std::size_t ends = 0;
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= text.size(); i += 8) {
            const std::uint64_t chunk = Load64(text.data() + i);
            const std::uint64_t lf = ZeroBytes(chunk ^ EveryByte('\n'));
            const std::uint64_t cr = ZeroBytes(chunk ^ EveryByte('\r'));
            // One top bit per line end; a multiply sums them without a popcount instruction.
            const std::uint64_t lineEnds = (lf | (cr & ~(lf >> 8))) >> 7;
            ends += static_cast<std::size_t>((lineEnds * EveryByte(1)) >> 56);
        }
    }
    for (; i < text.size(); ++i) ends += static_cast<std::size_t>(text[i] == '\n' || text[i] == '\r');
    return ends + 1;
}

// The first LF or CR at or after pos, or the end. Words are short, so eight bytes at a time
// usually finds the end of the line in one step, without a branch per letter.
std::size_t FindLineEnd(std::string_view text, std::size_t pos) {
    if constexpr (std::endian::native == std::endian::little) {
        for (; pos + 8 <= text.size(); pos += 8) {
            const std::uint64_t chunk = Load64(text.data() + pos);
            const std::uint64_t ends = ZeroBytes(chunk ^ EveryByte('\n')) | ZeroBytes(chunk ^ EveryByte('\r'));
            if (ends != 0) return pos + static_cast<std::size_t>(std::countr_zero(ends)) / 8;
        }
    }
    while (pos < text.size() && text[pos] != '\n' && text[pos] != '\r') ++pos;
    return pos;
}

// FNV-1a over 8-byte chunks with a stronger multiplier. Short words are read with two
// overlapping loads instead of a byte loop; the length is in the seed, so overlaps are harmless.
[[gnu::always_inline]] inline std::uint64_t HashWord(const char* p, std::size_t n) {
    constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = 0xCBF29CE484222325ull ^ n;
    if (n >= 8) {
        for (; n > 8; p += 8, n -= 8) h = (h ^ Load64(p)) * multiplier;
        h = (h ^ Load64(p + n - 8)) * multiplier;
    } else if (n >= 4) {
        h = (h ^ (Load32(p) | (Load32(p + n - 4) << 32))) * multiplier;
    } else if (n > 0) {
        const auto byte = [&](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])); };
        h = (h ^ (byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16)) * multiplier;
    }
    // A multiply carries bits only upwards; fold the top back down before the final one.
    h ^= h >> 32;
    return h * multiplier;
}

}  // namespace

CWordDictionary::CWordDictionary(std::string text) : m_text(std::move(text)) {
    if (m_text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("dictionary text of 4 GiB or more");
    const std::string_view all = m_text;
    if (all.empty() || all[0] == '\n' || all[0] == '\r') {
        m_text.clear();
        return;
    }

    const std::size_t capacity = std::bit_ceil(CountLinesAtMost(all) * 2);
    m_words.resize(capacity);
    m_hashShift = 64 - std::countr_zero(capacity);

    // A table of this size is mostly outside the cache: each word's slot is fetched a few words
    // before it is inserted, so the misses overlap instead of queueing.
    constexpr std::size_t lookAhead = 8;
    struct Pending {
        std::uint32_t offset, length;
        std::uint64_t hash;
    } pending[lookAhead];
    std::size_t words = 0;
    for (std::size_t pos = 0; pos < all.size();) {
        const std::size_t end = FindLineEnd(all, pos);
        if (end == pos) break;  // an empty line ends the list
        const std::uint64_t hash = HashWord(all.data() + pos, end - pos);
        __builtin_prefetch(&m_words[hash >> m_hashShift]);
        Pending& next = pending[words++ % lookAhead];
        if (words > lookAhead) Insert(next.offset, next.length, next.hash);
        next = {static_cast<std::uint32_t>(pos), static_cast<std::uint32_t>(end - pos), hash};
        const bool crlf = end + 1 < all.size() && all[end] == '\r' && all[end + 1] == '\n';
        pos = end + (crlf ? 2 : 1);
    }
    for (std::size_t i = words > lookAhead ? words - lookAhead : 0; i < words; ++i) {
        const Pending& last = pending[i % lookAhead];
        Insert(last.offset, last.length, last.hash);
    }
}

CWordDictionary::CWordDictionary(CWordDictionary&& other) noexcept
    : m_text(std::move(other.m_text)),
      m_words(std::move(other.m_words)),
      m_count(std::exchange(other.m_count, 0)),
      m_hashShift(std::exchange(other.m_hashShift, 63)) {
    other.m_text.clear();
    other.m_words.clear();
}

CWordDictionary& CWordDictionary::operator=(CWordDictionary&& other) noexcept {
    if (this != &other) {
        m_text = std::move(other.m_text);
        m_words = std::move(other.m_words);
        m_count = std::exchange(other.m_count, 0);
        m_hashShift = std::exchange(other.m_hashShift, 63);
        other.m_text.clear();
        other.m_words.clear();
    }
    return *this;
}

void CWordDictionary::Insert(std::uint32_t offset, std::uint32_t length, std::uint64_t hash) {
    const char* word = m_text.data() + offset;
    const std::size_t mask = m_words.size() - 1;
    for (std::size_t i = hash >> m_hashShift;; i = (i + 1) & mask) {
        Slot& slot = m_words[i];
        if (slot.length == 0) {
            slot = {offset, length};
            ++m_count;
            return;
        }
        if (slot.length == length && std::memcmp(m_text.data() + slot.offset, word, length) == 0) return;
    }
}

bool CWordDictionary::Has(std::string_view word) const {
    if (word.empty() || m_words.empty()) return false;
    const std::size_t mask = m_words.size() - 1;
    for (std::size_t i = HashWord(word.data(), word.size()) >> m_hashShift;; i = (i + 1) & mask) {
        const Slot& slot = m_words[i];
        if (slot.length == 0) return false;
        if (slot.length == word.size() && std::memcmp(m_text.data() + slot.offset, word.data(), word.size()) == 0)
            return true;
    }
}

}  // namespace Kestrum::Word
