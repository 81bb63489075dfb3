// Chooses every puzzle of the content: a wheel word and the words to find, with difficulty rising
// through the stages, no wheel's letters used twice, and boards that differ from one another.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Vocabulary.h"
#include "WordForms.h"
#include "kestrum/extensions/MathExtensions.h"

namespace Glimora::Content {

// What one puzzle slot asks for.
struct PuzzleRequest {
    int wheelLength = 4;
    int minTargets = 3;
    int maxTargets = 3;
    bool wantBonus = false;  // prefer wheels that also hide a bonus word
};

struct Puzzle {
    std::string wheel;
    std::vector<std::string> targets;  // board order: by length, then alphabetically
    int bonusWords = 0;                // dictionary words the wheel forms beyond the targets
};

// The limits every board is held to while it is chosen.
struct BoardLimits {
    int maxUsesOfWord = 26;  // puzzles a target word may appear in
};

class PuzzleBuilder {
public:
    PuzzleBuilder(const Vocabulary& vocabulary, const WordForms& forms, const WordNet& wordNet, BoardLimits limits,
                  std::uint32_t seed);

    // The next puzzle for the request; when no unused wheel of that length can serve, a shorter
    // or longer one is tried. Throws when nothing fits at all.
    Puzzle Next(const PuzzleRequest& request);
    // Wheels (their letters in any order) that no puzzle of this builder may use: another
    // builder's, so that two sets of puzzles never share a wheel.
    void ExcludeWheels(const std::vector<std::string>& wheels);

private:
    struct Candidate {
        const Word* wheel;
        std::vector<const Word*> subWords;  // common words it forms that may be targets, the most wanted first
        std::vector<const Word*> bonus;     // other dictionary words it forms
        std::string key;                    // its letters, sorted
    };

    bool TryLength(int length, const PuzzleRequest& request, Puzzle& out);
    // The board for the candidate with `wanted` words, within the limits; fewer words when the
    // limits leave too few, and none when the wheel word itself breaks them.
    std::vector<std::string> ChooseTargets(const Candidate& candidate, int wanted, bool keepApart) const;
    bool Fits(const std::string& word, const std::vector<std::string>& board, int boardSize, bool keepApart,
              std::unordered_map<std::size_t, int>& shared) const;
    double Want(const Word& word) const;
    void Record(const std::vector<std::string>& targets);

    const WordForms& m_forms;
    std::unordered_set<std::string> m_contentWords;
    BoardLimits m_limits;
    std::vector<Word> m_dictionaryWords;
    std::vector<std::vector<Candidate>> m_candidates;  // by wheel length, best first
    std::unordered_set<std::string> m_usedKeys;
    std::unordered_map<std::string, int> m_uses;                       // puzzles each word is a target in
    std::vector<std::vector<std::string>> m_boards;                    // the puzzles chosen so far
    std::unordered_map<std::string, std::vector<std::size_t>> m_boardsWithWord;
    Kestrum::Random m_random;
};

}  // namespace Glimora::Content
