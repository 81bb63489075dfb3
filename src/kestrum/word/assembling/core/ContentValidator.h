// The rules the level content must keep for the game to play it: a theme for every stage and
// level, words that fit the board's rows, and puzzle words that the wheel can form, that are
// unique, in one letter case and in the dictionary.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kestrum/word/assembling/core/ContentData.h"

namespace Kestrum::Word::Assembling {

class ContentValidator {
public:
    // Rows of the game scene's word board.
    static constexpr int kDefaultBoardRows = 8;

    using DictionaryLookup = std::function<bool(std::string_view)>;

    // Every problem found, each naming its stage, level and sub-level; empty when the content is
    // playable. Without a lookup, dictionary membership is not checked.
    static std::vector<std::string> Check(const StagesData& content, int boardRows, const DictionaryLookup& inDictionary);

    // The problems of one sub-level's words, without the place prefix.
    static std::vector<std::string> CheckWords(const std::vector<std::string>& words, int boardRows,
                                               const DictionaryLookup& inDictionary);

    // The dictionary text's problems: an empty line before its end (the game stops reading
    // there), or no words at all.
    static std::vector<std::string> CheckDictionaryText(std::string_view text);

    // The first word that is strictly longer than every word before it.
    static const std::string& LongestWord(const std::vector<std::string>& words);
    // Whether the word's letters are a sub-multiset of the wheel's letters.
    static bool IsFormable(std::string_view word, std::string_view wheel);
};

}  // namespace Kestrum::Word::Assembling
