/*
 * Walks the content from stages to levels to sub-levels and gathers the broken rules as texts
 * instead of stopping at the first one. Check puts the place in front of each problem that
 * CheckWords finds in one word list. CheckWords takes its wheel from LongestWord and tests the
 * words against it with CaseOf and IsFormable. CheckDictionaryText stands apart and works on raw
 * text. Nothing found in one call is kept for the next, so the checks can run in any order.
 */
#include "kestrum/word/assembling/core/ContentValidator.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "kestrum/word/assembling/game/core/Constants.h"

namespace Kestrum::Word::Assembling {

namespace {

enum class LetterCase { Lower, Upper, Mixed, None };

// Notes whether a lower-case and an upper-case letter occur, then decides from the two flags:
// "cat" is Lower, "Cat" is Mixed, and a word with neither, such as "12", is None.
LetterCase CaseOf(std::string_view word) {
    bool lower = false;
    bool upper = false;
    for (const char c : word) {
        // std::islower and std::isupper are undefined for negative values other than EOF, which a
        // plain char can hold, hence the cast.
        const auto u = static_cast<unsigned char>(c);
        lower = lower || std::islower(u);
        upper = upper || std::isupper(u);
    }
    if (lower && upper) return LetterCase::Mixed;
    if (lower) return LetterCase::Lower;
    if (upper) return LetterCase::Upper;
    return LetterCase::None;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// Returns a reference into the given list, so the list must outlive the result. The strict
// comparison keeps the first of equally long words. When the list is empty or holds only empty
// words, the result is the static empty string, which stays valid after the return.
const std::string& ContentValidator::LongestWord(const std::vector<std::string>& words) {
    static const std::string kEmpty;
    const std::string* longest = &kEmpty;
    for (const std::string& word : words)
        if (word.size() > longest->size()) longest = &word;
    return *longest;
}

// Counts the wheel's bytes, then takes one away for each byte of the word and fails once a count
// drops below zero. The wheel "level" gives two l, two e and one v, so "eel" passes and "eve"
// passes, but "verve" fails at its r. Case matters, and an empty word passes.
bool ContentValidator::IsFormable(std::string_view word, std::string_view wheel) {
    std::array<int, 256> available{};
    for (const char c : wheel) ++available[static_cast<unsigned char>(c)];
    for (const char c : word)
        if (--available[static_cast<unsigned char>(c)] < 0) return false;
    return true;
}

std::vector<std::string> ContentValidator::CheckWords(const std::vector<std::string>& words, int boardRows,
                                                      const DictionaryLookup& inDictionary) {
    std::vector<std::string> problems;
    if (words.empty()) {
        problems.push_back("has no words");
        return problems;
    }
    // Too many words does not end the check, so the words themselves are still examined.
    if (static_cast<int>(words.size()) > boardRows)
        problems.push_back("has " + std::to_string(words.size()) + " words but the board has " +
                           std::to_string(boardRows) + " rows");
    const std::string& wheel = LongestWord(words);
    const LetterCase wheelCase = CaseOf(wheel);
    if (wheelCase == LetterCase::Mixed) problems.push_back("word " + Quoted(wheel) + " mixes upper and lower case");
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.empty()) {
            problems.push_back("has an empty word");
            continue;
        }
        // Only the words before this one are searched, so the first occurrence is not reported; a
        // word listed three times gives two problems.
        if (std::find(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(i), word) !=
            words.begin() + static_cast<std::ptrdiff_t>(i))
            problems.push_back("word " + Quoted(word) + " appears twice");
        // The wheel is recognised by its address, not its text, and is spared the comparison with
        // itself. A word in another case is reported for that alone, since its bytes would also
        // fail IsFormable and give a second message for the same cause.
        if (&word != &wheel && CaseOf(word) != wheelCase)
            problems.push_back("word " + Quoted(word) + " is not in the letter case of " + Quoted(wheel));
        else if (!IsFormable(word, wheel))
            problems.push_back("word " + Quoted(word) + " cannot be formed from the letters of " + Quoted(wheel));
        if (inDictionary && !inDictionary(word)) problems.push_back("word " + Quoted(word) + " is not in the dictionary");
    }
    return problems;
}

std::vector<std::string> ContentValidator::Check(const StagesData& content, int boardRows,
                                                 const DictionaryLookup& inDictionary) {
    std::vector<std::string> problems;
    if (content.Stages.empty()) problems.push_back("the content has no stages");
    for (std::size_t s = 0; s < content.Stages.size(); ++s) {
        const StageData& stage = content.Stages[s];
        const std::string& id = stage.StaticData.Identity.Id;
        const std::string stagePlace = "stage " + std::to_string(s) + " " + Quoted(id);
        // Looked up once per stage: a stage without an entry is reported once here, and the end()
        // test further down keeps its levels from repeating it and from dereferencing end().
        const auto themes = Constants::BoardPinsData.find(id);
        if (themes == Constants::BoardPinsData.end()) problems.push_back(stagePlace + ": no board theme for this stage");
        if (stage.Levels.empty()) problems.push_back(stagePlace + ": has no levels");
        for (std::size_t l = 0; l < stage.Levels.size(); ++l) {
            const LevelData& level = stage.Levels[l];
            const std::string levelPlace = stagePlace + ", level " + std::to_string(l);
            // A list with one theme is not held to the number of levels. With three themes, levels
            // 0 to 2 pass and level 3 is reported.
            if (themes != Constants::BoardPinsData.end() && themes->second.size() > 1 && l >= themes->second.size())
                problems.push_back(levelPlace + ": no board theme for this level (the stage has " +
                                   std::to_string(themes->second.size()) + ")");
            if (level.SubLevels.empty()) problems.push_back(levelPlace + ": has no sub-levels");
            for (std::size_t k = 0; k < level.SubLevels.size(); ++k) {
                const std::string place = levelPlace + ", sub-level " + std::to_string(k) + ": ";
                for (const std::string& problem : CheckWords(level.SubLevels[k].Words, boardRows, inDictionary))
                    problems.push_back(place + problem);
            }
        }
    }
    return problems;
}

// Steps from line to line, with start at the first character of the current one. In "cat\r\ndog"
// the first line ends at 3, the LF moves end to 4, and the next line starts at 5. A single line
// break at the end leaves start equal to the size, so it does not count as an empty line; a second
// one does.
std::vector<std::string> ContentValidator::CheckDictionaryText(std::string_view text) {
    std::vector<std::string> problems;
    std::size_t line = 1;
    std::size_t words = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end == start) {
            problems.push_back("the dictionary has an empty line at line " + std::to_string(line) +
                               "; every word after it would be ignored");
            return problems;
        }
        ++words;
        // A line ends at CR, LF or both together.
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
        start = end + 1;
        ++line;
    }
    // Reached with a count of zero only for an empty text, because a leading line break has
    // already returned above.
    if (words == 0) problems.push_back("the dictionary holds no words");
    return problems;
}

}  // namespace Kestrum::Word::Assembling
