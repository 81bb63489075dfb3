#include "WordForms.h"

#include <algorithm>
#include <string_view>

namespace Glimora::Content {

namespace {

bool EndsWith(const std::string& word, std::string_view ending) {
    return word.size() > ending.size() && word.compare(word.size() - ending.size(), ending.size(), ending) == 0;
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// The stems of one word, each once and of three letters or more.
class Stems {
public:
    explicit Stems(const std::string& word) : m_word(word) {}

    // The word less its last n letters.
    std::string Cut(std::size_t n) const { return m_word.substr(0, m_word.size() - n); }
    void Add(std::string stem) {
        if (stem.size() >= 3 && std::find(m_stems.begin(), m_stems.end(), stem) == m_stems.end())
            m_stems.push_back(std::move(stem));
    }
    // The word less n letters, with its doubled last consonant undone: "stopped" and "running"
    // come from "stop" and "run".
    void AddUndoubled(std::size_t n) {
        const std::string stem = Cut(n);
        if (stem.size() >= 4 && stem.back() == stem[stem.size() - 2] && !IsVowel(stem.back()))
            Add(stem.substr(0, stem.size() - 1));
    }
    std::vector<std::string> Take() { return std::move(m_stems); }

private:
    const std::string& m_word;
    std::vector<std::string> m_stems;
};

}  // namespace

std::vector<std::string> InflectionStems(const std::string& word) {
    Stems stems(word);
    if (EndsWith(word, "s") && !EndsWith(word, "ss")) {
        stems.Add(stems.Cut(1));
        if (EndsWith(word, "es")) stems.Add(stems.Cut(2));
        if (EndsWith(word, "ies")) stems.Add(stems.Cut(3) + "y");
    }
    if (EndsWith(word, "ed")) {
        stems.Add(stems.Cut(1));
        stems.Add(stems.Cut(2));
        stems.AddUndoubled(2);
        if (EndsWith(word, "ied")) stems.Add(stems.Cut(3) + "y");
    }
    if (EndsWith(word, "ing")) {
        stems.Add(stems.Cut(3) + "e");
        stems.Add(stems.Cut(3));
        stems.AddUndoubled(3);
    }
    return stems.Take();
}

std::vector<std::string> ComparativeStems(const std::string& word) {
    Stems stems(word);
    for (const std::string_view ending : {std::string_view("er"), std::string_view("est")}) {
        if (!EndsWith(word, ending)) continue;
        stems.Add(stems.Cut(ending.size() - 1));  // "later" from "late"
        stems.Add(stems.Cut(ending.size()));      // "older" from "old"
        stems.AddUndoubled(ending.size());        // "bigger" from "big"
        if (word.size() > ending.size() + 1 && word[word.size() - ending.size() - 1] == 'i')
            stems.Add(stems.Cut(ending.size() + 1) + "y");  // "happier" from "happy"
    }
    return stems.Take();
}

bool WordForms::StandsAlone(const std::string& word) const {
    // A plural or third person is a form even where the dictionary lists it too ("tears",
    // "rates"); an -ed, -ing or -er word that is a noun or a verb itself is a word of its own
    // ("seed", "evening", "farmer").
    if (EndsWith(word, "s")) return false;
    return m_wordNet.IsLemma(word, PartOfSpeech::Noun) || m_wordNet.IsLemma(word, PartOfSpeech::Verb);
}

std::vector<std::string> WordForms::AllStems(const std::string& word) const {
    std::vector<std::string> stems = InflectionStems(word);
    // A comparative only of an adjective: "older" is of "old", "forest" is no form of "for".
    for (std::string& base : ComparativeStems(word))
        if (m_wordNet.IsLemma(base, PartOfSpeech::Adjective) && std::find(stems.begin(), stems.end(), base) == stems.end())
            stems.push_back(std::move(base));
    for (std::string& base : m_wordNet.IrregularBasesOf(word))
        if (std::find(stems.begin(), stems.end(), base) == stems.end()) stems.push_back(std::move(base));
    return stems;
}

bool WordForms::IsFormOf(const std::string& word, const std::string& base) const {
    if (word == base || StandsAlone(word)) return false;
    const std::vector<std::string> stems = AllStems(word);
    return std::find(stems.begin(), stems.end(), base) != stems.end();
}

std::vector<std::string> WordForms::BasesOf(const std::string& word,
                                            const std::function<bool(const std::string&)>& isWord) const {
    std::vector<std::string> bases;
    if (StandsAlone(word)) return bases;
    for (const std::string& stem : AllStems(word))
        if (isWord(stem)) bases.push_back(stem);
    return bases;
}

std::unordered_set<std::string> WordForms::WithForms(const std::unordered_set<std::string>& listed,
                                                    const std::unordered_set<std::string>& dictionary) const {
    std::unordered_set<std::string> words = listed;
    for (const std::string& word : dictionary)
        if (!BasesOf(word, [&](const std::string& base) { return listed.count(base) > 0; }).empty()) words.insert(word);
    return words;
}

}  // namespace Glimora::Content
