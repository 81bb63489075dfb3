// The limits a keen player would hold the level content to, measured over all of it: how often a
// word repeats, how many targets are real content words, near-copies between puzzles, two forms
// of a word on a board, targets from the never-a-target lists and the difficulty ramp.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "WordForms.h"
#include "kestrum/word/assembling/core/ContentData.h"
#include "kestrum/word/assembling/core/DailyPool.h"

namespace Glimora::Content {

struct AuditRules {
    double maxShareOfPuzzles = 0.03;   // of any one target word
    double maxNearCopyShare = 0.05;    // of puzzles sharing more than half their targets with another
    int longerWheelWithin = 30;        // a five-letter wheel among the first puzzles
    double rampTolerance = 0.05;       // how far a stage's mean may fall below the one before
};

struct AuditInputs {
    const std::unordered_set<std::string>& dictionary;
    const WordForms& forms;
    const WordNet& wordNet;
    const std::unordered_set<std::string>& mostFrequent;  // the 100 most frequent English words
    const std::unordered_set<std::string>& neverTargets;  // accepted words never required
};

// One stage's place on the difficulty ramp.
struct StageRamp {
    std::string id;
    bool mini = false;
    int puzzles = 0;
    double meanWheel = 0, meanTargets = 0;
    int minWheel = 0, maxWheel = 0, minTargets = 0, maxTargets = 0;
};

struct ContentAudit {
    int puzzles = 0;
    int repeatLimit = 0;                                   // puzzles a target word may appear in
    std::vector<std::pair<std::string, int>> mostRepeated;  // the five commonest targets
    int wordsOverRepeatLimit = 0;
    int puzzlesShortOfContentWords = 0;
    int nearCopyLimit = 0;
    int nearCopies = 0;          // puzzles sharing more than half their targets with another
    int insideAnother = 0;       // puzzles whose targets are all in another's
    int pairsSharingFour = 0;    // pairs of puzzles with four or more targets in common
    int boardsWithTwoForms = 0;  // a word and its -s, -ed or -ing form both required
    int formsWithoutBase = 0;    // a form required while its simpler word is only a bonus word
    int neverTargetsRequired = 0;
    int firstFiveLetterWheel = 0;  // 1-based position; 0 when there is none
    std::vector<StageRamp> ramp;
    std::vector<std::string> problems;  // each a line naming its place
};

// What the audit reads besides the content: WordNet, the commonest words, and the words that are
// never required (the not-target and unsuitable lists with all their forms in the dictionary).
struct AuditSources {
    WordNet wordNet;
    std::unordered_set<std::string> mostFrequent;
    std::unordered_set<std::string> neverTargets;
};

// Reads most_frequent.txt, not_targets.txt and unsuitable.txt from the lists directory; throws
// std::runtime_error naming a file that cannot be read.
AuditSources LoadAuditSources(const std::filesystem::path& listsDirectory, const std::filesystem::path& wordNetDirectory,
                              const std::unordered_set<std::string>& dictionary);

ContentAudit AuditContent(const Kestrum::Word::Assembling::StagesData& content, const AuditInputs& inputs,
                          const AuditRules& rules = {});
// The daily pool held to the same limits, as one stage of one level ("daily"), its puzzles
// counted from 1.
ContentAudit AuditDailyPool(const Kestrum::Word::Assembling::DailyPoolData& pool, const AuditInputs& inputs,
                            const AuditRules& rules = {});

// The figures and the ramp table, as lines for a report.
std::string FormatAudit(const ContentAudit& audit);

}  // namespace Glimora::Content
