// The two word sets of the game: every word it accepts, and the common words that may be
// required to solve a puzzle.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "WordForms.h"
#include "WordSources.h"

namespace Glimora::Content {

struct VocabularyRules {
    int dictionaryLevel = 60;  // SCOWL size level of the accepted words
    int commonLevel = 35;      // and of the required words (spelling-neutral lists only)
    // Least subtitle count of a required word, by length (short rare words are the unfair ones).
    std::array<long long, 9> minCount{0, 0, 0, 600, 250, 120, 100, 80, 80};
    // A contraction's first half ("don" of "don't") is only a word of its own when the word it
    // shortens ("do") is rare: then the count is the word's, not the contraction's.
    long long contractedWordCount = 1000;
    std::size_t mostFrequentWords = 100;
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
    std::vector<std::string> mostFrequent;         // the commonest words, most frequent first
    std::unordered_set<std::string> neverTargets;  // accepted, never a wheel word or a target
    std::size_t droppedAsOffensive = 0;
    std::size_t droppedAsNameLike = 0;
    std::size_t droppedAsContraction = 0;
    std::vector<std::string> acceptedAsForm;  // flagged by a source, accepted as a form of a clean word
    std::vector<std::string> refusedAsForm;   // a form of a refused word
};

Vocabulary BuildVocabulary(const WordSources& sources, const VocabularyRules& rules, const WordForms& forms);

}  // namespace Glimora::Content
