#include "PuzzleBuilder.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <stdexcept>
#include <unordered_set>

namespace Glimora::Content {

namespace {

// How many of the best unused wheels a puzzle is drawn from: enough for variety, few enough that
// the easier wheels still come first.
constexpr std::size_t kChoiceWindow = 6;

bool IsPluralOf(const std::string& plural, const std::string& stem) {
    return plural.size() == stem.size() + 1 && plural.back() == 's' && plural.compare(0, stem.size(), stem) == 0;
}

bool EndsWith(const std::string& word, std::string_view ending) {
    return word.size() > ending.size() && word.compare(word.size() - ending.size(), ending.size(), ending) == 0;
}

// Wheels that are a plural or an -ing or -ed form of another word fill the board with the same
// few endings ("singing", "signing", "passing"): the base words make better wheels.
bool LooksInflected(const std::string& word, const std::unordered_set<std::string>& dictionary) {
    const auto stemIsWord = [&](std::size_t cut, std::string_view add = {}) {
        std::string stem = word.substr(0, word.size() - cut);
        stem += add;
        return stem.size() >= 3 && dictionary.count(stem) > 0;
    };
    if (EndsWith(word, "s") && (stemIsWord(1) || (EndsWith(word, "es") && stemIsWord(2)))) return true;
    if (EndsWith(word, "ing") && (stemIsWord(3) || stemIsWord(3, "e") || (word.size() > 5 && word[word.size() - 4] == word[word.size() - 5] && stemIsWord(4))))
        return true;
    if (EndsWith(word, "ed") && (stemIsWord(2) || stemIsWord(1) || (word.size() > 4 && word[word.size() - 3] == word[word.size() - 4] && stemIsWord(3))))
        return true;
    return false;
}

// How much a word is wanted on a board: familiar first, and a longer word counts for more, so a
// board is not all three-letter words.
double TargetScore(const Word& word) {
    return std::log10(static_cast<double>(word.count) + 1.0) + 0.6 * (static_cast<double>(word.text.size()) - 3.0);
}

}  // namespace

PuzzleBuilder::PuzzleBuilder(const Vocabulary& vocabulary, std::uint32_t seed) : m_random(seed) {
    m_dictionaryWords.reserve(vocabulary.dictionary.size());
    for (const std::string& word : vocabulary.dictionary) m_dictionaryWords.emplace_back(word, 0);
    const std::unordered_set<std::string> dictionary(vocabulary.dictionary.begin(), vocabulary.dictionary.end());

    m_candidates.resize(9);
    for (const Word& wheel : vocabulary.common) {
        if (wheel.text.size() < 4 || LooksInflected(wheel.text, dictionary)) continue;
        Candidate candidate{&wheel, {}, {}, wheel.text};
        std::sort(candidate.key.begin(), candidate.key.end());
        for (const Word& word : vocabulary.common)
            if (&word != &wheel && word.FitsIn(wheel)) candidate.subWords.push_back(&word);
        if (candidate.subWords.size() < 2) continue;
        std::stable_sort(candidate.subWords.begin(), candidate.subWords.end(),
                         [](const Word* a, const Word* b) { return TargetScore(*a) > TargetScore(*b); });
        for (const Word& word : m_dictionaryWords)
            if (word.text != wheel.text && word.FitsIn(wheel)) candidate.bonus.push_back(&word);
        m_candidates[wheel.text.size()].push_back(std::move(candidate));
    }
    // Best first: the most familiar wheel words open the game.
    for (auto& list : m_candidates)
        std::stable_sort(list.begin(), list.end(),
                         [](const Candidate& a, const Candidate& b) { return a.wheel->count > b.wheel->count; });
}

std::vector<std::string> PuzzleBuilder::ChooseTargets(const Candidate& candidate, int minTargets, int maxTargets) const {
    std::vector<std::string> targets{candidate.wheel->text};
    std::vector<const Word*> passedOver;
    for (const Word* word : candidate.subWords) {
        if (static_cast<int>(targets.size()) >= maxTargets) break;
        // A word and its plural on one board is a freebie: keep one of the two while others remain.
        const bool pairsUp = std::any_of(targets.begin(), targets.end(), [&](const std::string& t) {
            return IsPluralOf(word->text, t) || IsPluralOf(t, word->text);
        });
        if (pairsUp) {
            passedOver.push_back(word);
            continue;
        }
        targets.push_back(word->text);
    }
    for (const Word* word : passedOver) {
        if (static_cast<int>(targets.size()) >= minTargets) break;
        targets.push_back(word->text);
    }
    std::sort(targets.begin(), targets.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return targets;
}

bool PuzzleBuilder::TryLength(int length, const PuzzleRequest& request, Puzzle& out) {
    if (length < 4 || length >= static_cast<int>(m_candidates.size())) return false;
    const int wanted = request.minTargets + m_random.Next(request.maxTargets - request.minTargets + 1);
    // Two passes: first only wheels that give the wanted count (and a bonus word when asked for),
    // then any wheel that reaches the least count.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<const Candidate*> window;
        for (const Candidate& candidate : m_candidates[static_cast<std::size_t>(length)]) {
            if (window.size() == kChoiceWindow) break;
            if (m_usedKeys.count(candidate.key)) continue;
            const int available = static_cast<int>(candidate.subWords.size()) + 1;
            if (available < (pass == 0 ? wanted : request.minTargets)) continue;
            // Bonus words are the dictionary words the wheel forms beyond the chosen targets.
            if (pass == 0 && request.wantBonus && static_cast<int>(candidate.bonus.size()) < wanted) continue;
            window.push_back(&candidate);
        }
        if (window.empty()) continue;
        const Candidate& chosen = *window[static_cast<std::size_t>(m_random.Next(static_cast<int>(window.size())))];
        m_usedKeys.insert(chosen.key);
        out.wheel = chosen.wheel->text;
        out.targets = ChooseTargets(chosen, request.minTargets, std::max(wanted, request.minTargets));
        out.bonusWords = 0;
        for (const Word* word : chosen.bonus)
            if (std::find(out.targets.begin(), out.targets.end(), word->text) == out.targets.end()) ++out.bonusWords;
        return true;
    }
    return false;
}

Puzzle PuzzleBuilder::Next(const PuzzleRequest& request) {
    Puzzle puzzle;
    for (const int delta : {0, 1, -1, 2, -2})
        if (TryLength(request.wheelLength + delta, request, puzzle)) return puzzle;
    throw std::runtime_error("no unused wheel of " + std::to_string(request.wheelLength) + " letters is left");
}

}  // namespace Glimora::Content
