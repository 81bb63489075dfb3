#include "WordForms.h"

#include <algorithm>
#include <string_view>

namespace Glimora::Content {

namespace {

bool EndsWith(const std::string& word, std::string_view ending) {
    return word.size() > ending.size() && word.compare(word.size() - ending.size(), ending.size(), ending) == 0;
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

}  // namespace

std::vector<std::string> InflectionStems(const std::string& word) {
    std::vector<std::string> stems;
    const auto add = [&](std::string stem) {
        if (stem.size() >= 3 && std::find(stems.begin(), stems.end(), stem) == stems.end())
            stems.push_back(std::move(stem));
    };
    const auto cut = [&](std::size_t n) { return word.substr(0, word.size() - n); };
    // "stopped" and "running" come from "stop" and "run".
    const auto undoubled = [&](std::size_t n) {
        const std::string stem = cut(n);
        if (stem.size() >= 4 && stem.back() == stem[stem.size() - 2] && !IsVowel(stem.back())) add(stem.substr(0, stem.size() - 1));
    };
    if (EndsWith(word, "s") && !EndsWith(word, "ss")) {
        add(cut(1));
        if (EndsWith(word, "es")) add(cut(2));
        if (EndsWith(word, "ies")) add(cut(3) + "y");
    }
    if (EndsWith(word, "ed")) {
        add(cut(1));
        add(cut(2));
        undoubled(2);
        if (EndsWith(word, "ied")) add(cut(3) + "y");
    }
    if (EndsWith(word, "ing")) {
        add(cut(3) + "e");
        add(cut(3));
        undoubled(3);
    }
    return stems;
}

std::vector<std::string> ComparativeStems(const std::string& word) {
    std::vector<std::string> stems;
    const auto add = [&](std::string stem) {
        if (stem.size() >= 3 && std::find(stems.begin(), stems.end(), stem) == stems.end())
            stems.push_back(std::move(stem));
    };
    const auto cut = [&](std::size_t n) { return word.substr(0, word.size() - n); };
    const auto undoubled = [&](std::size_t n) {
        const std::string stem = cut(n);
        if (stem.size() >= 4 && stem.back() == stem[stem.size() - 2] && !IsVowel(stem.back())) add(stem.substr(0, stem.size() - 1));
    };
    for (const std::string_view ending : {std::string_view("er"), std::string_view("est")}) {
        if (!EndsWith(word, ending)) continue;
        add(cut(ending.size() - 1));  // "later" from "late"
        add(cut(ending.size()));      // "older" from "old"
        undoubled(ending.size());     // "bigger" from "big"
        if (word.size() > ending.size() + 1 && word[word.size() - ending.size() - 1] == 'i')
            add(cut(ending.size() + 1) + "y");  // "happier" from "happy"
    }
    return stems;
}

bool WordForms::StandsAlone(const std::string& word) const {
    // A plural or third person is a form even where the dictionary lists it too ("tears",
    // "rates"); an -ed, -ing or -er word that is a noun or a verb itself is a word of its own
    // ("seed", "evening", "farmer").
    if (EndsWith(word, "s")) return false;
    return m_wordNet.IsLemma(word, PartOfSpeech::Noun) || m_wordNet.IsLemma(word, PartOfSpeech::Verb);
}

std::vector<std::string> WordForms::Stems(const std::string& word) const {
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
    const std::vector<std::string> stems = Stems(word);
    return std::find(stems.begin(), stems.end(), base) != stems.end();
}

std::vector<std::string> WordForms::BasesOf(const std::string& word,
                                            const std::function<bool(const std::string&)>& isWord) const {
    std::vector<std::string> bases;
    if (StandsAlone(word)) return bases;
    for (const std::string& stem : Stems(word))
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
