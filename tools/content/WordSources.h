// The word lists the content is made from: SCOWL's lists by size level, subtitle word counts,
// profanity ratings and the project's own curated lists.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Glimora::Content {

struct WordSources {
    // a-z words of 3 to 8 letters from the word lists (not names, upper-case words or
    // abbreviations) of every spelling, at each size level.
    std::map<int, std::set<std::string>> scowlAnySpelling;
    // The same from the spelling-neutral lists only.
    std::map<int, std::set<std::string>> scowlNeutral;
    // Subtitle counts by word as the source spells it (names keep their capital).
    std::unordered_map<std::string, long long> subtitleCounts;
    std::unordered_map<std::string, int> profanityRatings;  // 0 not profane, 1 maybe, 2 likely
    std::unordered_set<std::string> offensiveList;
    std::unordered_set<std::string> allowList;       // harmless words the profanity lists over-flag
    std::unordered_set<std::string> blockList;       // offensive words the lists under-rate
    std::unordered_set<std::string> notTargetList;   // fine as bonus words, never required
    std::unordered_set<std::string> unsuitableList;  // grim words for a family game: never wheels or targets
    std::unordered_set<std::string> clippedList;     // everyday clipped words the lists call abbreviations
    std::set<std::string> scowlAbbreviations;        // a-z abbreviations of 3 to 8 letters, every level read
    // Contractions split at the apostrophe, the way the subtitle counts split them: "don" of
    // "don't", and the "t", "re", "ll" after it.
    std::set<std::string> contractionPieces;
    std::set<std::string> contractionTails;
    std::filesystem::path mostFrequentPath;  // the committed list of the 100 most frequent words
};

struct SourcePaths {
    std::filesystem::path scowlDirectory;
    std::filesystem::path subtitleCounts;  // JSON array of {"word", "count"}
    std::filesystem::path profanity;       // lines "word<TAB>rating"
    std::filesystem::path offensive;       // JSON array of words and phrases
    std::filesystem::path listsDirectory;  // allow.txt, block.txt, not_targets.txt
};

// Reads every source; throws std::runtime_error naming the file that is missing or broken.
WordSources LoadSources(const SourcePaths& paths);

bool IsPlainWord(const std::string& word);

// A curated list: one word per line; blank lines and lines starting with '#' are skipped. Throws
// std::runtime_error when the file cannot be read.
std::unordered_set<std::string> ReadWordList(const std::filesystem::path& path);

// The whole file; throws std::runtime_error with the reason when it cannot be read.
std::string ReadFileOrThrow(const std::filesystem::path& path);

// A generator's command line of "--name VALUE" pairs: each value goes to the path its name points
// to. Throws std::runtime_error for a name not listed, a name without its value, or a listed name
// left empty (a path with a default may be left out).
void ParsePathOptions(int argc, char** argv, const std::map<std::string, std::filesystem::path*>& targets);

// The main() of a generator: runs run, and reports what it throws as "tool: what", exit code 1.
int RunTool(const char* tool, int (*run)(int, char**), int argc, char** argv);

}  // namespace Glimora::Content
