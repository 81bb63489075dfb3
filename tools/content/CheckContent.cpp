// glimora-content-check: checks the shipped dictionary, level content and daily pool against every
// rule the game relies on and, given the curated lists and WordNet, against the limits of good
// content.
//
//   glimora-content-check TEXT_DIR [BOARD_ROWS] [--lists DIR --wordnet DIR]
//
// Prints each problem on a line and exits 1 when there is any.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "ContentAudit.h"
#include "kestrum/word/assembling/core/ContentValidator.h"
#include "platform/files/Files.h"
#include "platform/serialization/JsonRecord.h"

namespace {

using Kestrum::Word::Assembling::ContentValidator;
using Kestrum::Word::Assembling::DailyPool;
using Kestrum::Word::Assembling::DailyPoolData;
using Kestrum::Word::Assembling::StagesData;

// The shipped content is written as the game writes it: not even a value the game can read in
// another type passes.
template <class T>
void Read(const std::string& text, const std::string& name, T& record, std::vector<std::string>& problems) {
    // A failed read is noted and the run goes on, so one pass can report problems from several
    // files. Clamped and converted values count as wrong types too: one of each gives "2 values of
    // the wrong type".
    const auto read = Platform::FromJson(text, record);
    if (!read.ok) problems.push_back(name + " cannot be read: " + read.error);
    const int wrongTypes = read.notes.wrongTypes + read.notes.clamped + read.notes.converted;
    if (read.notes.unknownKeys > 0 || wrongTypes > 0)
        problems.push_back(name + " has " + std::to_string(read.notes.unknownKeys) + " unknown keys and " +
                           std::to_string(wrongTypes) + " values of the wrong type");
}

// Turns the list into the exit status as well: 0 when it is empty, otherwise 1.
int Report(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}

// The two audit directories are either both set or both empty once Parse has succeeded; main
// relies on this and tests just one of them.
struct Options {
    std::filesystem::path textDirectory;
    int rows = ContentValidator::kDefaultBoardRows;
    std::filesystem::path lists, wordNet;
};

// Options may stand before, between or after the positional arguments, and a repeated option keeps
// its last value. A third positional argument is refused.
bool Parse(int argc, char** argv, Options& options) {
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--lists" || arg == "--wordnet") && i + 1 < argc) {
            (arg == "--lists" ? options.lists : options.wordNet) = argv[++i];
        } else if (positional == 0) {
            options.textDirectory = arg, ++positional;
        } else if (positional == 1) {
            options.rows = std::atoi(arg.c_str()), ++positional;
        } else {
            return false;
        }
    }
    // Comparing the two empty() results accepts both directories or neither, and refuses one
    // without the other.
    return positional >= 1 && options.lists.empty() == options.wordNet.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: glimora-content-check TEXT_DIR [BOARD_ROWS] [--lists DIR --wordnet DIR]\n");
        // Status 2 sets a wrong command line apart from content with problems, which gives 1.
        return 2;
    }
    const std::filesystem::path& dir = options.textDirectory;
    const auto dictionary = Platform::Files::ReadText(dir / "dictionary_en.txt");
    const auto stages = Platform::Files::ReadText(dir / "stagedata.json");
    const auto daily = Platform::Files::ReadText(dir / "dailydata.json");
    // Every later check needs all three texts, so a missing one ends the run here with status 1.
    if (!dictionary || !stages || !daily)
        return Report({"dictionary_en.txt, stagedata.json or dailydata.json is missing in " + dir.string()});

    // The raw text is checked on its own, before the lines go into a set where repeated words
    // would collapse into one.
    std::vector<std::string> problems = ContentValidator::CheckDictionaryText(*dictionary);
    std::unordered_set<std::string> words;
    std::istringstream lines(*dictionary);
    for (std::string line; std::getline(lines, line);) words.insert(line);

    StagesData content;
    Read(*stages, "stagedata.json", content, problems);
    DailyPoolData pool;
    Read(*daily, "dailydata.json", pool, problems);
    // Looks words up in the set filled above. The view is copied into a string because the set is
    // keyed by strings.
    const auto inDictionary = [&](std::string_view w) { return words.count(std::string(w)) > 0; };
    for (std::string& problem : ContentValidator::Check(content, options.rows, inDictionary))
        problems.push_back(std::move(problem));
    // The daily pool is checked together with the stages, so the stage data has to be read first.
    for (std::string& problem : DailyPool::Check(pool, content, options.rows, inDictionary))
        problems.push_back(std::move(problem));

    if (!options.lists.empty()) {
        // Anything thrown while loading or auditing becomes one more problem, so those already
        // found are still printed and the status is still 1.
        try {
            const auto sources = Glimora::Content::LoadAuditSources(options.lists, options.wordNet, words);
            const Glimora::Content::WordForms forms(sources.wordNet);
            const Glimora::Content::AuditInputs inputs{words, forms, sources.wordNet, sources.mostFrequent,
                                                       sources.neverTargets};
            const auto audit = Glimora::Content::AuditContent(content, inputs);
            // The audit's summary is printed even when it finds nothing wrong; its problems join
            // the common list and appear at the end.
            std::printf("%s", Glimora::Content::FormatAudit(audit).c_str());
            for (const std::string& problem : audit.problems) problems.push_back(problem);
            const auto dailyAudit = Glimora::Content::AuditDailyPool(pool, inputs);
            std::printf("daily pool:\n%s", Glimora::Content::FormatAudit(dailyAudit).c_str());
            // The prefix tells these apart from the stage audit's problems, as both end up in one
            // list.
            for (const std::string& problem : dailyAudit.problems) problems.push_back("daily: " + problem);
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
    }
    const int status = Report(problems);
    // Reached with 0 only when no check added a problem. The word count is that of the set, so
    // repeated lines count once.
    if (status == 0)
        std::printf("content ok: %zu stages, %zu daily puzzles, %zu dictionary words\n", content.Stages.size(),
                    pool.Puzzles.size(), words.size());
    return status;
}
