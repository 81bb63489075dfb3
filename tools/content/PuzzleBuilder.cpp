#include "PuzzleBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "kestrum/word/assembling/core/ContentValidator.h"

namespace Glimora::Content {

namespace {

// How many of the best unused wheels a puzzle is drawn from: enough for variety, few enough that
// the easier wheels still come first.
constexpr std::size_t kChoiceWindow = 6;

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

void SortForBoard(std::vector<std::string>& targets) {
    std::sort(targets.begin(), targets.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
}

}  // namespace

PuzzleBuilder::PuzzleBuilder(const Vocabulary& vocabulary, const WordForms& forms, const WordNet& wordNet,
                             BoardLimits limits, std::uint32_t seed)
    : m_forms(forms), m_limits(limits), m_random(seed) {
    m_dictionaryWords.reserve(vocabulary.dictionary.size());
    for (const std::string& word : vocabulary.dictionary) m_dictionaryWords.emplace_back(word, 0);
    const std::unordered_set<std::string> dictionary(vocabulary.dictionary.begin(), vocabulary.dictionary.end());
    const std::unordered_set<std::string> frequent(vocabulary.mostFrequent.begin(), vocabulary.mostFrequent.end());
    for (const Word& word : vocabulary.common)
        if (!frequent.count(word.text) && wordNet.IsNounVerbOrAdjective(word.text)) m_contentWords.insert(word.text);

    m_candidates.resize(9);
    for (const Word& wheel : vocabulary.common) {
        if (wheel.text.size() < 4 || LooksInflected(wheel.text, dictionary)) continue;
        // A form whose simpler word the wheel also spells is left to be a bonus word: the board
        // asks for "scar", not "scars", and a wheel is never "heard" or "thrown".
        const auto spelledByWheel = [&](const std::string& base) {
            return dictionary.count(base) > 0 && Kestrum::Word::Assembling::ContentValidator::IsFormable(base, wheel.text);
        };
        if (!m_forms.BasesOf(wheel.text, spelledByWheel).empty()) continue;
        Candidate candidate{&wheel, {}, {}, wheel.text};
        std::sort(candidate.key.begin(), candidate.key.end());
        for (const Word& word : vocabulary.common)
            if (&word != &wheel && word.FitsIn(wheel) && m_forms.BasesOf(word.text, spelledByWheel).empty())
                candidate.subWords.push_back(&word);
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

double PuzzleBuilder::Want(const Word& word) const {
    // A word already on many boards gives way to a fresh one, and a content word to a filler.
    const auto uses = m_uses.find(word.text);
    const int used = uses == m_uses.end() ? 0 : uses->second;
    return TargetScore(word) + (m_contentWords.count(word.text) ? 1.5 : 0.0) - 0.35 * used;
}

bool PuzzleBuilder::Fits(const std::string& word, const std::vector<std::string>& board, int boardSize, bool keepApart,
                         std::unordered_map<std::size_t, int>& shared) const {
    if (const auto uses = m_uses.find(word); uses != m_uses.end() && uses->second >= m_limits.maxUsesOfWord) return false;
    for (const std::string& chosen : board)
        if (m_forms.AreForms(word, chosen)) return false;
    const auto boards = m_boardsWithWord.find(word);
    if (keepApart && boards != m_boardsWithWord.end()) {
        // No two boards may have more than half of either's words in common.
        for (const std::size_t other : boards->second) {
            const int together = shared[other] + 1;
            if (2 * together > boardSize || 2 * together > static_cast<int>(m_boards[other].size())) return false;
        }
    }
    if (boards != m_boardsWithWord.end())
        for (const std::size_t other : boards->second) ++shared[other];
    return true;
}

std::vector<std::string> PuzzleBuilder::ChooseTargets(const Candidate& candidate, int wanted, bool keepApart) const {
    std::vector<std::string> targets;
    std::unordered_map<std::size_t, int> shared;
    if (!Fits(candidate.wheel->text, targets, wanted, keepApart, shared)) return {};
    targets.push_back(candidate.wheel->text);

    std::vector<const Word*> ranked = candidate.subWords;
    std::stable_sort(ranked.begin(), ranked.end(), [&](const Word* a, const Word* b) { return Want(*a) > Want(*b); });
    // Half the board (rounded down) is content words; those are placed first.
    const int contentWanted = wanted / 2;
    int content = m_contentWords.count(candidate.wheel->text) ? 1 : 0;
    for (const bool contentOnly : {true, false}) {
        for (const Word* word : ranked) {
            if (static_cast<int>(targets.size()) >= wanted) break;
            if (contentOnly && content >= contentWanted) break;
            const bool isContent = m_contentWords.count(word->text) > 0;
            if (contentOnly && !isContent) continue;
            if (std::find(targets.begin(), targets.end(), word->text) != targets.end()) continue;
            if (!Fits(word->text, targets, wanted, keepApart, shared)) continue;
            targets.push_back(word->text);
            content += isContent;
        }
    }
    if (content < static_cast<int>(targets.size()) / 2) return {};
    SortForBoard(targets);
    return targets;
}

void PuzzleBuilder::Record(const std::vector<std::string>& targets) {
    const std::size_t index = m_boards.size();
    m_boards.push_back(targets);
    for (const std::string& word : targets) {
        ++m_uses[word];
        m_boardsWithWord[word].push_back(index);
    }
}

bool PuzzleBuilder::TryLength(int length, const PuzzleRequest& request, Puzzle& out) {
    if (length < 4 || length >= static_cast<int>(m_candidates.size())) return false;
    const int wanted = request.minTargets + m_random.Next(request.maxTargets - request.minTargets + 1);
    // Passes from strict to loose: the wanted count with boards kept apart (and a bonus word when
    // asked for), then the least count kept apart, then the least count at all.
    struct Pass {
        int count;
        bool keepApart, needBonus;
    };
    const Pass passes[] = {{wanted, true, request.wantBonus},
                           {wanted, true, false},
                           {request.minTargets, true, false},
                           {request.minTargets, false, false}};
    for (const Pass& pass : passes) {
        std::vector<std::pair<const Candidate*, std::vector<std::string>>> window;
        for (const Candidate& candidate : m_candidates[static_cast<std::size_t>(length)]) {
            if (window.size() == kChoiceWindow) break;
            if (m_usedKeys.count(candidate.key)) continue;
            if (static_cast<int>(candidate.subWords.size()) + 1 < pass.count) continue;
            // Bonus words are the dictionary words the wheel forms beyond the chosen targets.
            if (pass.needBonus && static_cast<int>(candidate.bonus.size()) < pass.count) continue;
            std::vector<std::string> targets = ChooseTargets(candidate, pass.count, pass.keepApart);
            if (static_cast<int>(targets.size()) < pass.count) continue;
            window.emplace_back(&candidate, std::move(targets));
        }
        if (window.empty()) continue;
        auto& [chosen, targets] = window[static_cast<std::size_t>(m_random.Next(static_cast<int>(window.size())))];
        m_usedKeys.insert(chosen->key);
        out.wheel = chosen->wheel->text;
        out.targets = std::move(targets);
        out.bonusWords = 0;
        for (const Word* word : chosen->bonus)
            if (std::find(out.targets.begin(), out.targets.end(), word->text) == out.targets.end()) ++out.bonusWords;
        Record(out.targets);
        return true;
    }
    return false;
}

void PuzzleBuilder::ExcludeWheels(const std::vector<std::string>& wheels) {
    for (std::string key : wheels) {
        std::sort(key.begin(), key.end());
        m_usedKeys.insert(std::move(key));
    }
}

Puzzle PuzzleBuilder::Next(const PuzzleRequest& request) {
    Puzzle puzzle;
    for (const int delta : {0, 1, -1, 2, -2})
        if (TryLength(request.wheelLength + delta, request, puzzle)) return puzzle;
    throw std::runtime_error("no unused wheel of " + std::to_string(request.wheelLength) + " letters is left");
}

}  // namespace Glimora::Content
