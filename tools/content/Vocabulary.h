// The two word sets of the game: every word it accepts, and the common words that may be
// required to solve a puzzle.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "WordSources.h"

namespace Glimora::Content {

struct VocabularyRules {
    int dictionaryLevel = 60;  // SCOWL size level of the accepted words
    int commonLevel = 35;      // and of the required words (spelling-neutral lists only)
    // Least subtitle count of a required word, by length (short rare words are the unfair ones).
    std::array<long long, 9> minCount{0, 0, 0, 600, 250, 120, 100, 80, 80};
};

// A word with what the selection needs to know of it.
struct Word {
    std::string text;
    long long count = 0;                // subtitle count
    std::array<std::uint8_t, 26> letters{};  // how often each letter occurs
    std::uint32_t mask = 0;             // which letters occur

    explicit Word(std::string text_, long long count_);
    bool FitsIn(const Word& wheel) const;
};

struct Vocabulary {
    std::vector<std::string> dictionary;  // sorted
    std::vector<Word> common;             // sorted by text
    std::size_t droppedAsOffensive = 0;
    std::size_t droppedAsNameLike = 0;
};

Vocabulary BuildVocabulary(const WordSources& sources, const VocabularyRules& rules);

}  // namespace Glimora::Content
