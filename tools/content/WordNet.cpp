/*
 * Loads the lemmas and irregular forms of four parts of speech into memory, then answers questions
 * about a word from those tables alone. Load fills one slot per part of speech, and the const
 * queries pick the slot by casting the enum. LemmasOf does the real work: it proposes candidates
 * from the word itself, the exception table and the suffix rules, and IsLemma decides which
 * survive. A wrong guess by a suffix rule therefore costs nothing unless it happens to be a lemma
 * too.
 */
#include "WordNet.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "WordSources.h"

namespace Glimora::Content {

namespace {

// The order must match PartOfSpeech: Load stores by position here, while the queries index by the
// enum's value.
constexpr const char* kFileNames[] = {"noun", "verb", "adj", "adv"};

struct Ending {
    std::string_view suffix;
    std::string_view replacement;
};

// WordNet's detachment rules, by part of speech.
const std::vector<Ending>& EndingsFor(PartOfSpeech part) {
    static const std::vector<Ending> noun = {{"s", ""},     {"ses", "s"},   {"xes", "x"}, {"zes", "z"},
                                             {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
    // Both "e" and nothing are tried after "ed" and "ing", so one form can give two lemmas:
    // "hoping" yields "hope" and then "hop" when the index holds both.
    static const std::vector<Ending> verb = {{"s", ""},  {"ies", "y"}, {"es", "e"},  {"es", ""},
                                             {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
    static const std::vector<Ending> adjective = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};
    static const std::vector<Ending> none;
    switch (part) {
        case PartOfSpeech::Noun:
            return noun;
        case PartOfSpeech::Verb:
            return verb;
        case PartOfSpeech::Adjective:
            return adjective;
        // Adverbs have no endings to detach, so they are found only as themselves or through the
        // exception table.
        case PartOfSpeech::Adverb:
            break;
    }
    return none;
}

}  // namespace

WordNet WordNet::Load(const std::filesystem::path& directory) {
    WordNet wordNet;
    for (std::size_t part = 0; part < 4; ++part) {
        std::istringstream index(ReadFileOrThrow(directory / (std::string("index.") + kFileNames[part])));
        for (std::string line; std::getline(index, line);) {
            // The licence text at the top of each file is indented.
            if (line.empty() || line[0] == ' ') continue;
            const std::string lemma = line.substr(0, line.find(' '));
            // Lemmas outside three to eight letters a-z are dropped here, so LemmasOf can never
            // return them, even when an exception or an ending leads to one.
            if (IsPlainWord(lemma)) wordNet.m_lemmas[part].insert(lemma);
        }
        // Neither side of an exception is filtered, so a base kept here need not be in m_lemmas.
        std::istringstream exceptions(ReadFileOrThrow(directory / (std::string(kFileNames[part]) + ".exc")));
        for (std::string line; std::getline(exceptions, line);) {
            std::istringstream fields(line);
            std::string form, lemma;
            if (!(fields >> form)) continue;
            while (fields >> lemma) wordNet.m_exceptions[part][form].push_back(lemma);
        }
    }
    return wordNet;
}

bool WordNet::IsLemma(const std::string& word, PartOfSpeech part) const {
    return m_lemmas[static_cast<std::size_t>(part)].count(word) > 0;
}

std::vector<std::string> WordNet::LemmasOf(const std::string& word, PartOfSpeech part) const {
    const auto slot = static_cast<std::size_t>(part);
    std::vector<std::string> lemmas;
    // Each candidate passes through here: it must be a lemma of this part and not yet listed, so
    // the result keeps the order of first discovery.
    const auto add = [&](const std::string& lemma) {
        if (IsLemma(lemma, part) && std::find(lemmas.begin(), lemmas.end(), lemma) == lemmas.end())
            lemmas.push_back(lemma);
    };
    add(word);
    if (const auto it = m_exceptions[slot].find(word); it != m_exceptions[slot].end())
        for (const std::string& lemma : it->second) add(lemma);
    for (const Ending& ending : EndingsFor(part)) {
        // A word no longer than the suffix is skipped, which keeps the stem from being empty and
        // the subtraction in compare from wrapping below zero.
        if (word.size() <= ending.suffix.size() ||
            word.compare(word.size() - ending.suffix.size(), ending.suffix.size(), ending.suffix) != 0)
            continue;
        // For "ponies" the rule "ies" to "y" leaves "pon" and proposes "pony".
        add(word.substr(0, word.size() - ending.suffix.size()) + std::string(ending.replacement));
    }
    return lemmas;
}

// Unlike LemmasOf, this does not ask whether a base is a lemma. A base listed under several parts
// of speech is returned once.
std::vector<std::string> WordNet::IrregularBasesOf(const std::string& word) const {
    std::vector<std::string> bases;
    for (const auto& exceptions : m_exceptions)
        if (const auto it = exceptions.find(word); it != exceptions.end())
            for (const std::string& base : it->second)
                if (base != word && std::find(bases.begin(), bases.end(), base) == bases.end()) bases.push_back(base);
    return bases;
}

bool WordNet::IsNounVerbOrAdjective(const std::string& word) const {
    for (const PartOfSpeech part : {PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective})
        if (!LemmasOf(word, part).empty()) return true;
    return false;
}

}  // namespace Glimora::Content
