// The short meanings the game shows for its words: one line drawn from WordNet's commonest sense,
// or, for an inflected form, a pointer to the word it is a form of ("Plural of cat").
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "WordForms.h"
#include "WordNet.h"
#include "WordNetGlosses.h"

namespace Glimora::Content {

inline constexpr std::size_t kMeaningLength = 90;

// The definition part of a gloss (its quoted examples left out) in at most limit bytes, with its
// first letter capitalised. A longer one is cut at its last clause boundary (";", ":", ",", a
// bracket) that keeps a good part of it, else at its last word boundary with "…" after it; never
// inside a word. Empty when the gloss has no definition.
std::string ShortDefinition(std::string_view gloss, std::size_t limit = kMeaningLength);

struct Meaning {
    std::string text;  // what the card says: the definition, or the pointer "Plural of cat"
    std::string base;  // the word a pointer points to, whose meaning the card shows too; else empty
};

class MeaningPicker {
public:
    MeaningPicker(const WordNet& wordNet, const WordNetGlosses& glosses);

    // The word's meaning: a pointer when it is an inflected form of a word WordNet defines, else
    // its own commonest sense, else a pointer by the word's ending alone; none when WordNet knows
    // neither the word nor a word it is made from.
    std::optional<Meaning> For(const std::string& word) const;
    // The word's own definition: the first sense of the part of speech whose first sense is the
    // commonest (the most tagged, then the one with more senses, then noun, verb, adjective, adverb).
    std::optional<std::string> DefinitionOf(const std::string& word) const;

private:
    std::optional<PartOfSpeech> CommonestPart(const std::string& word) const;
    // How often the first sense of the commonest part was tagged; -1 for a word WordNet does not define.
    int CommonestCount(const std::string& word) const;
    std::optional<Meaning> AsFormOf(const std::string& word) const;
    // How word is made from base by a regular ending ("Plural of", "Past form of"...), or none
    // when the base's parts of speech do not allow it.
    std::optional<std::string> FormLabel(const std::string& word, const std::string& base) const;
    // The same for an irregular form of that part of speech.
    static std::string IrregularLabel(const std::string& word, PartOfSpeech part);
    // For a word WordNet does not define at all: a form by its ending alone of a word WordNet
    // defines as another part of speech ("optioned" of the noun "option", "fiscals" of the
    // adjective "fiscal"), as the word lists use them.
    std::optional<Meaning> AsLooseFormOf(const std::string& word) const;

    const WordNetGlosses& m_glosses;
    WordForms m_forms;
};

// The resource the game reads: one line per word, sorted, "word<TAB>text" or
// "word<TAB>text<TAB>base".
std::string FormatMeanings(const std::map<std::string, Meaning>& meanings);

}  // namespace Glimora::Content
