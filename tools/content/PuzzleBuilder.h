// Chooses every puzzle of the content: a wheel word and the words to find, with difficulty rising
// through the stages and no wheel's letters used twice.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "Vocabulary.h"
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

class PuzzleBuilder {
public:
    PuzzleBuilder(const Vocabulary& vocabulary, std::uint32_t seed);

    // The next puzzle for the request; when no unused wheel of that length can serve, a shorter
    // or longer one is tried. Throws when nothing fits at all.
    Puzzle Next(const PuzzleRequest& request);

private:
    struct Candidate {
        const Word* wheel;
        std::vector<const Word*> subWords;  // common words it forms, the most wanted first
        std::vector<const Word*> bonus;     // other dictionary words it forms
        std::string key;                    // its letters, sorted
    };

    bool TryLength(int length, const PuzzleRequest& request, Puzzle& out);
    std::vector<std::string> ChooseTargets(const Candidate& candidate, int minTargets, int maxTargets) const;

    std::vector<Word> m_dictionaryWords;
    std::vector<std::vector<Candidate>> m_candidates;  // by wheel length, best first
    std::unordered_set<std::string> m_usedKeys;
    Kestrum::Random m_random;
};

}  // namespace Glimora::Content
