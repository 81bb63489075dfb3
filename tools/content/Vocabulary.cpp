#include "Vocabulary.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <unordered_map>

namespace Glimora::Content {

namespace {

std::set<std::string> UpToLevel(const std::map<int, std::set<std::string>>& lists, int level) {
    std::set<std::string> words;
    for (const auto& [listLevel, list] : lists)
        if (listLevel <= level) words.insert(list.begin(), list.end());
    return words;
}

// The subtitle counts with every capitalisation of a word added together.
std::unordered_map<std::string, long long> LowerCaseCounts(const WordSources& sources) {
    std::unordered_map<std::string, long long> counts;
    for (const auto& [word, count] : sources.subtitleCounts) {
        std::string lower = word;
        bool letters = !lower.empty();
        for (char& c : lower) {
            if (!std::isalpha(static_cast<unsigned char>(c))) letters = false;
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (letters) counts[lower] += count;
    }
    return counts;
}

}  // namespace

Word::Word(std::string text_, long long count_) : text(std::move(text_)), count(count_) {
    for (const char c : text) {
        ++letters[static_cast<std::size_t>(c - 'a')];
        mask |= 1u << (c - 'a');
    }
}

bool Word::FitsIn(const Word& wheel) const {
    if ((mask & ~wheel.mask) != 0 || text.size() > wheel.text.size()) return false;
    for (std::size_t i = 0; i < 26; ++i)
        if (letters[i] > wheel.letters[i]) return false;
    return true;
}

Vocabulary BuildVocabulary(const WordSources& sources, const VocabularyRules& rules, const WordForms& forms) {
    Vocabulary vocabulary;
    const auto rating = [&](const std::string& word) {
        const auto it = sources.profanityRatings.find(word);
        return it == sources.profanityRatings.end() ? 0 : it->second;
    };
    // What the sources and the curated lists say of the word alone. A word the project keeps as
    // "never a target" was reviewed as harmless to accept.
    const auto refusedAlone = [&](const std::string& word) {
        if (sources.blockList.count(word)) return true;
        if (sources.allowList.count(word) || sources.notTargetList.count(word) || sources.unsuitableList.count(word))
            return false;
        return rating(word) >= 2 || sources.offensiveList.count(word) > 0;
    };

    std::set<std::string> candidates = UpToLevel(sources.scowlAnySpelling, rules.dictionaryLevel);
    for (const std::string& word : sources.scowlAbbreviations)
        if (sources.clippedList.count(word)) candidates.insert(word);

    // All forms of a word share its verdict: "idiots" with "idiot", "hoes" with "hoe". A form
    // takes the verdict of its likeliest base ("raping" is of "rape", not "rap"); the block
    // list refuses a single form ("knockers").
    const auto isCandidate = [&](const std::string& word) { return candidates.count(word) > 0; };
    for (const std::string& word : candidates) {
        const bool alone = refusedAlone(word);
        bool refused = alone;
        const std::vector<std::string> bases = forms.BasesOf(word, isCandidate);
        if (!bases.empty() && !sources.blockList.count(word)) {
            refused = refusedAlone(bases.front());
            if (alone && !refused) vocabulary.acceptedAsForm.push_back(word);
            if (!alone && refused) vocabulary.refusedAsForm.push_back(word);
        }
        if (refused) {
            ++vocabulary.droppedAsOffensive;
            continue;
        }
        vocabulary.dictionary.push_back(word);
    }
    const std::unordered_set<std::string> accepted(vocabulary.dictionary.begin(), vocabulary.dictionary.end());

    const auto counts = LowerCaseCounts(sources);
    const auto countOf = [&](const std::string& word) {
        const auto it = counts.find(word);
        return it == counts.end() ? 0LL : it->second;
    };
    std::unordered_set<std::string> contracted;
    for (const std::string& piece : sources.contractionPieces)
        if (piece.size() > 1 && countOf(piece.substr(0, piece.size() - 1)) >= rules.contractedWordCount)
            contracted.insert(piece);

    std::unordered_set<std::string> never(contracted.begin(), contracted.end());
    never.insert(sources.notTargetList.begin(), sources.notTargetList.end());
    never.insert(sources.unsuitableList.begin(), sources.unsuitableList.end());
    vocabulary.neverTargets = forms.WithForms(never, accepted);

    // The commonest words as the subtitles count them, leaving out the pieces of contractions.
    std::vector<std::pair<std::string, long long>> ranked;
    for (const auto& [word, count] : counts) {
        if (word.size() < 2 && word != "a" && word != "i") continue;
        if (sources.contractionTails.count(word) || contracted.count(word)) continue;
        ranked.emplace_back(word, count);
    }
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
    for (std::size_t i = 0; i < ranked.size() && i < rules.mostFrequentWords; ++i)
        vocabulary.mostFrequent.push_back(ranked[i].first);

    for (const std::string& word : UpToLevel(sources.scowlNeutral, rules.commonLevel)) {
        if (!accepted.count(word) || vocabulary.neverTargets.count(word)) {
            if (contracted.count(word)) ++vocabulary.droppedAsContraction;
            continue;
        }
        if (rating(word) >= 1 && !sources.allowList.count(word)) continue;
        const auto count = sources.subtitleCounts.find(word);
        if (count == sources.subtitleCounts.end()) {
            // The subtitle list keeps a word's most frequent spelling: a word that is only there
            // with a capital is mostly a name ("Bill", "Rose").
            std::string capital = word;
            capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
            if (sources.subtitleCounts.count(capital)) ++vocabulary.droppedAsNameLike;
            continue;
        }
        if (count->second < rules.minCount[word.size()]) continue;
        vocabulary.common.emplace_back(word, count->second);
    }
    return vocabulary;
}

}  // namespace Glimora::Content
