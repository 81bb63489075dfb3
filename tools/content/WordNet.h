// What WordNet knows of a word's part of speech: its lemmas by part of speech and the irregular
// forms, read from the index and exception files of a WordNet database directory.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Glimora::Content {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };

class WordNet {
public:
    // Reads index.noun, index.verb, index.adj, index.adv and their .exc files; throws
    // std::runtime_error naming the file that is missing.
    static WordNet Load(const std::filesystem::path& directory);

    // Whether the word is itself a lemma of that part of speech (not only a form of one).
    bool IsLemma(const std::string& word, PartOfSpeech part) const;
    // The lemmas of that part of speech the word is a form of, itself included, the way
    // WordNet's own morphology finds them: irregular forms first, then the regular endings.
    std::vector<std::string> LemmasOf(const std::string& word, PartOfSpeech part) const;
    // The words WordNet lists this one as an irregular form of ("thrown" of "throw", "mice" of
    // "mouse"), in any part of speech.
    std::vector<std::string> IrregularBasesOf(const std::string& word) const;
    // A noun, a verb or an adjective, in itself or as a form of one.
    bool IsNounVerbOrAdjective(const std::string& word) const;

private:
    std::array<std::unordered_set<std::string>, 4> m_lemmas;
    std::array<std::unordered_map<std::string, std::vector<std::string>>, 4> m_exceptions;
};

}  // namespace Glimora::Content
