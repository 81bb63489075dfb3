// Which words are forms of one another on a board: a plural, a third person, a past or an -ing
// form and the word it is made from.
#pragma once

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "WordNet.h"

namespace Glimora::Content {

// The words this one would be made from by a regular ending: less -s, -es, -ies (for -y), -ed,
// -d, -ied, -ing, with a doubled consonant undone or an e put back. Only stems of three letters
// or more; they need not be words. The likelier reading comes first: the shortest ending, and an
// e put back before an -ing is cut bare ("hoses" from "hose", "raping" from "rape").
std::vector<std::string> InflectionStems(const std::string& word);
// The same for a comparative or superlative: less -er or -est, -r or -st after an e, with a
// doubled consonant undone or a y put back ("older", "later", "bigger", "happiest").
std::vector<std::string> ComparativeStems(const std::string& word);

// The forms relation of the content: `word` is a form of `base` when a regular ending makes it
// from base (an -er or -est one only from an adjective) or WordNet lists it as an irregular form of
// base ("thrown", "mice"), and an -ed or
// -ing word (or an irregular form) is not a noun or a verb in its own right ("seed" is not a
// form of "see", "evening" not of "even"; "used" is one of "use", "tears" of "tear").
class WordForms {
public:
    explicit WordForms(const WordNet& wordNet) : m_wordNet(wordNet) {}

    bool IsFormOf(const std::string& word, const std::string& base) const;
    // The bases of word among the words isWord accepts, the likelier first.
    std::vector<std::string> BasesOf(const std::string& word, const std::function<bool(const std::string&)>& isWord) const;
    // Whether either word is a form of the other.
    bool AreForms(const std::string& a, const std::string& b) const { return IsFormOf(a, b) || IsFormOf(b, a); }

    // The listed words and every word of the dictionary that is a form of one of them.
    std::unordered_set<std::string> WithForms(const std::unordered_set<std::string>& listed,
                                              const std::unordered_set<std::string>& dictionary) const;

private:
    bool StandsAlone(const std::string& word) const;
    // The regular stems, then the irregular bases.
    std::vector<std::string> AllStems(const std::string& word) const;

    const WordNet& m_wordNet;
};

}  // namespace Glimora::Content
