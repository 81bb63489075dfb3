/*
 * Text helpers that work on UTF-8 bytes. Code that moves or replaces characters first cuts the
 * text with SplitCharacters, so multi-byte characters stay whole, while case changes and digit
 * tests look at ASCII bytes alone. Split and SplitCharacters return views into the text they are
 * given, so that text must stay alive and unchanged while the parts are in use. Random choices
 * come from MathExtensions, with a new generator per call unless the caller passes one.
 */
#include "kestrum/extensions/StringExt.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <utility>

#include "kestrum/extensions/ListExt.h"

namespace Kestrum::StringExt {

namespace {

char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char ToUpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsDigitAscii(char c) { return c >= '0' && c <= '9'; }
bool IsLetterAscii(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The range from '\t' to '\r' also takes in line feed, vertical tab and form feed.
bool IsWhiteSpaceAscii(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// Continuation bytes have 10 as their top two bits, so the mask leaves 0x80; a lead byte such as
// 0xC3 leaves 0xC0.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Splits UTF-8 text into its characters; a stray continuation byte stays with the character before.
std::vector<std::string_view> SplitCharacters(std::string_view str) {
    std::vector<std::string_view> characters;
    std::size_t start = 0;
    while (start < str.size()) {
        // Taking one byte before looking for continuation bytes guarantees progress, even when the
        // text begins with a stray one.
        std::size_t end = start + 1;
        while (end < str.size() && IsContinuationByte(str[end])) ++end;
        characters.push_back(str.substr(start, end - start));
        start = end;
    }
    return characters;
}

// The size of the code point picks a length of one to four bytes, and each continuation byte
// carries six bits. U+00E9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
std::string EncodeUtf8(char32_t ch) {
    std::string out;
    const auto cp = static_cast<std::uint32_t>(ch);
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Empty parts are kept; an empty separator leaves the text whole.
std::vector<std::string_view> Split(std::string_view str, std::string_view separator) {
    // An empty separator is found at start without moving it, so the loop below would never end.
    if (separator.empty()) return {str};
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t found = str.find(separator); found != std::string_view::npos;
         found = str.find(separator, start)) {
        parts.push_back(str.substr(start, found - start));
        start = found + separator.size();
    }
    // The rest after the last separator is a part too: "a,b," split at "," gives "a", "b" and "",
    // and an empty text gives one empty part.
    parts.push_back(str.substr(start));
    return parts;
}

std::string TrimWhiteSpace(std::string_view str) {
    const auto first = std::find_if_not(str.begin(), str.end(), IsWhiteSpaceAscii);
    // base() turns the reverse position into the one just past the last byte to keep. In a text of
    // white space only, first is the end and last the beginning, so the test below gives an empty
    // string.
    const auto last = std::find_if_not(str.rbegin(), str.rend(), IsWhiteSpaceAscii).base();
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace

bool IsEqual(std::string_view lhs, std::string_view rhs) {
    // The sizes must be compared first, because std::equal reads as many bytes from rhs as lhs
    // has.
    return lhs.size() == rhs.size() &&
           std::equal(lhs.begin(), lhs.end(), rhs.begin(),
                      [](char a, char b) { return ToLowerAscii(a) == ToLowerAscii(b); });
}

bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type) {
    switch (type) {
        case ComparisonType::Match: return IsEqual(lhs, rhs);
        case ComparisonType::Contain: return lhs.find(rhs) != std::string_view::npos;
        case ComparisonType::StartsWith: return lhs.starts_with(rhs);
        case ComparisonType::EndsWith: return lhs.ends_with(rhs);
        case ComparisonType::NotEqual: return !IsEqual(lhs, rhs);
    }
    return false;
}

std::string ToUnderscore(std::string_view str) {
    std::string out(str);
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

std::string ToUnderscoreLower(std::string_view str) {
    std::string out = ToUnderscore(str);
    std::transform(out.begin(), out.end(), out.begin(), ToLowerAscii);
    return out;
}

std::string Capitalize(std::string_view str, std::string_view separator, std::string_view replaceWith) {
    std::string out;
    bool first = true;
    for (std::string_view part : Split(str, separator)) {
        if (!first) out += replaceWith;
        first = false;
        // An empty part has no front() to read. Its separator is already written, so "ab__cd" with
        // "_" replaced by "-" gives "Ab--Cd".
        if (part.empty()) continue;
        out += ToUpperAscii(part.front());
        out += part.substr(1);
    }
    return out;
}

std::string Concat(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& text : texts) out += text;
    return out;
}

void Shuffle(std::string& str) {
    Random random = MathExtensions::GetRandom();
    Shuffle(str, random);
}

void Shuffle(std::string& str, Random& random) {
    std::vector<std::string_view> characters = SplitCharacters(str);
    ListExt::Shuffle(characters, random);
    // The views still point into str, so the result is built apart and moved in only after the
    // last view has been read.
    std::string shuffled;
    shuffled.reserve(str.size());
    for (std::string_view character : characters) shuffled += character;
    str = std::move(shuffled);
}

std::string SplitAndShuffle(std::string_view str, std::string_view separator) {
    std::string out;
    bool first = true;
    for (std::string_view part : Split(str, separator)) {
        if (!first) out += separator;
        first = false;
        std::string shuffled(part);
        Shuffle(shuffled);
        out += shuffled;
    }
    return out;
}

std::string ReplaceRandom(std::string_view str, int count, char32_t with) {
    const std::vector<std::string_view> characters = SplitCharacters(str);
    std::vector<bool> replace(characters.size(), false);
    // The draw clamps count to the number of characters, so a larger count replaces all of them
    // and a negative one none.
    for (int position : MathExtensions::GetUniqueRandomValue(0, static_cast<int>(characters.size()), count)) {
        replace[static_cast<std::size_t>(position)] = true;
    }
    const std::string replacement = EncodeUtf8(with);
    std::string out;
    // The replacement may differ in byte length from the character it stands in for, so the text
    // is rebuilt rather than overwritten in place.
    for (std::size_t i = 0; i < characters.size(); ++i) out += replace[i] ? std::string_view(replacement) : characters[i];
    return out;
}

std::size_t CharacterCount(std::string_view str) {
    std::size_t count = 0;
    for (const char c : str)
        if (!IsContinuationByte(c)) ++count;
    return count;
}

std::string ToUpper(std::string_view str) {
    std::string upper(str);
    for (char& c : upper) c = ToUpperAscii(c);
    return upper;
}

int CountChar(std::string_view str, char32_t ch) {
    // UTF-8 never matches a character's bytes in the middle of another character.
    const std::string needle = EncodeUtf8(ch);
    int count = 0;
    // The search resumes after the whole match, and the needle has at least one byte, so every
    // round moves forward.
    for (std::size_t found = str.find(needle); found != std::string_view::npos;
         found = str.find(needle, found + needle.size())) {
        ++count;
    }
    return count;
}

bool IsEmpty(std::optional<std::string_view> str) { return !str || str->empty(); }

std::optional<std::string> Last(std::optional<std::string_view> str) {
    // This check guarantees that back() below has an element to read.
    if (IsEmpty(str)) return std::nullopt;
    return std::string(SplitCharacters(*str).back());
}

int ExtractNumbers(std::string_view str) {
    std::string digits;
    std::copy_if(str.begin(), str.end(), std::back_inserter(digits), IsDigitAscii);
    int value = -1;
    // A minus sign is never collected, so -1 cannot be mistaken for a number that was read. Digits
    // such as "3000000000" overflow int, and from_chars reports that as an error.
    if (digits.empty() || std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc{}) {
        return -1;
    }
    return value;
}

// The comparison is byte-exact. An empty candidate matches every text, and an empty list matches
// none.
bool EndsWithMulti(std::string_view str, const std::vector<std::string>& candidates) {
    return std::any_of(candidates.begin(), candidates.end(),
                       [str](const std::string& candidate) { return str.ends_with(candidate); });
}

bool ContainsDigit(std::string_view str) { return std::any_of(str.begin(), str.end(), IsDigitAscii); }

std::string RemoveDigit(std::string_view str) {
    // The early return skips the trim: " ab " keeps its spaces, while " ab1 " becomes "ab".
    if (!ContainsDigit(str)) return std::string(str);
    std::string kept;
    std::remove_copy_if(str.begin(), str.end(), std::back_inserter(kept), IsDigitAscii);
    return TrimWhiteSpace(kept);
}

std::string RemoveNonLetters(std::string_view str) {
    std::string kept;
    std::copy_if(str.begin(), str.end(), std::back_inserter(kept), [](char c) {
        // Bytes from 0x80 up are parts of multi-byte characters; keeping them all leaves those
        // characters whole.
        return IsLetterAscii(c) || IsWhiteSpaceAscii(c) || static_cast<unsigned char>(c) >= 0x80;
    });
    return TrimWhiteSpace(kept);
}

}  // namespace Kestrum::StringExt
