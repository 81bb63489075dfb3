// Text helpers over UTF-8 strings; a "character" here is one Unicode code point.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestrum/extensions/MathExtensions.h"

namespace Kestrum {

enum class ComparisonType { Match = 0, Contain = 1, StartsWith = 2, EndsWith = 3, NotEqual = 4 };

namespace StringExt {

// Same byte length and equal when ASCII letter case is ignored. Identifiers and formed words are
// compared this way.
bool IsEqual(std::string_view lhs, std::string_view rhs);
// Contain, StartsWith and EndsWith are byte-exact; an unknown type gives false.
bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type);

std::string ToUnderscore(std::string_view str);
std::string ToUnderscoreLower(std::string_view str);
// Splits at separator (empty parts kept), upper-cases each part's first letter and joins the parts
// with replaceWith.
std::string Capitalize(std::string_view str, std::string_view separator, std::string_view replaceWith);
std::string Concat(const std::vector<std::string>& texts);

// Fisher-Yates over the characters, so multi-byte characters stay intact.
void Shuffle(std::string& str);
void Shuffle(std::string& str, Random& random);
// Each part between separators is shuffled on its own; the separators stay where they were.
std::string SplitAndShuffle(std::string_view str, std::string_view separator);
// count distinct character positions, chosen at random, become the character with.
std::string ReplaceRandom(std::string_view str, int count, char32_t with);

int CountChar(std::string_view str, char32_t ch);
// How many characters (code points) the text has.
std::size_t CharacterCount(std::string_view str);
// ASCII letters in capitals; every other character as it is.
std::string ToUpper(std::string_view str);
// A missing text counts as empty.
bool IsEmpty(std::optional<std::string_view> str);
// The last character, or none for a missing or empty text.
std::optional<std::string> Last(std::optional<std::string_view> str);
// The decimal digits of str read as one number ("a1b2" gives 12); -1 when there are none or when
// they do not fit 32 bits.
int ExtractNumbers(std::string_view str);
bool EndsWithMulti(std::string_view str, const std::vector<std::string>& candidates);
bool ContainsDigit(std::string_view str);
// str unchanged when it has no digit; otherwise without its digits and trimmed of white space.
std::string RemoveDigit(std::string_view str);
// Keeps letters and white space, then trims. Non-ASCII characters are kept as letters, so accented
// words survive.
std::string RemoveNonLetters(std::string_view str);

}  // namespace StringExt
}  // namespace Kestrum
