#include "Vocabulary.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace Glimora::Content {

namespace {

std::set<std::string> UpToLevel(const std::map<int, std::set<std::string>>& lists, int level) {
    std::set<std::string> words;
    for (const auto& [listLevel, list] : lists)
        if (listLevel <= level) words.insert(list.begin(), list.end());
    return words;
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

Vocabulary BuildVocabulary(const WordSources& sources, const VocabularyRules& rules) {
    Vocabulary vocabulary;
    const auto rating = [&](const std::string& word) {
        const auto it = sources.profanityRatings.find(word);
        return it == sources.profanityRatings.end() ? 0 : it->second;
    };
    const auto offensive = [&](const std::string& word) {
        if (sources.allowList.count(word)) return false;
        return rating(word) >= 2 || sources.offensiveList.count(word) || sources.blockList.count(word);
    };

    for (const std::string& word : UpToLevel(sources.scowlAnySpelling, rules.dictionaryLevel)) {
        if (offensive(word)) {
            ++vocabulary.droppedAsOffensive;
            continue;
        }
        vocabulary.dictionary.push_back(word);
    }

    const std::set<std::string> accepted(vocabulary.dictionary.begin(), vocabulary.dictionary.end());
    for (const std::string& word : UpToLevel(sources.scowlNeutral, rules.commonLevel)) {
        if (!accepted.count(word) || sources.notTargetList.count(word)) continue;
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
