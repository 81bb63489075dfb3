/*
 * Reads the raw word lists and ratings from disk into one WordSources, and holds the file and
 * command-line helpers that go with it. LoadSources makes a single pass over the size levels and
 * spellings, then reads the two JSON files, the tab-separated ratings and the curated lists.
 * ReadFileOrThrow is the common way in, so an unreadable file surfaces as an exception, which
 * RunTool turns into a message and an exit code. ParsePathOptions fills the paths beforehand.
 */
#include "WordSources.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/files/Files.h"

namespace Glimora::Content {

namespace fs = std::filesystem;

namespace {

// Each level becomes a key of the scowl maps, and both arrays supply parts of the list file names.
constexpr int kLevels[] = {10, 20, 35, 40, 50, 55, 60};
// Every spelling the word lists hold, with their variants: a player may type "donut", "dwarves"
// or "loch" and expect it to count.
constexpr const char* kSpellings[] = {"english",   "american",  "british",   "british_z",            "canadian",
                                      "australian", "variant_1", "variant_2", "variant_3",            "british_variant_1",
                                      "british_variant_2",         "canadian_variant_1", "canadian_variant_2",
                                      "australian_variant_1",      "australian_variant_2"};

std::vector<std::string> Lines(const fs::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadFileOrThrow(path));
    std::string line;
    while (std::getline(in, line)) {
        // getline removes only the newline, so the carriage return of a Windows line ending would
        // otherwise stay on the word and make it fail every comparison. Blank lines are kept for
        // the caller to handle.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::unordered_set<std::string> ReadWordList(const fs::path& path) {
    std::unordered_set<std::string> words;
    for (const std::string& line : Lines(path)) {
        // A '#' counts only as the first character, and nothing is trimmed, so a space after a
        // word becomes part of the entry.
        if (line.empty() || line[0] == '#') continue;
        words.insert(line);
    }
    return words;
}

std::string ReadFileOrThrow(const fs::path& path) {
    std::string error;
    auto text = Platform::Files::ReadText(path, &error);
    if (!text) throw std::runtime_error(error);
    // Moves the text out of the optional; returning *text directly would copy the whole file.
    return std::move(*text);
}

// The test is on bytes a to z and ignores the locale, so capitals, apostrophes, hyphens and the
// bytes of accented UTF-8 letters all fail.
bool IsPlainWord(const std::string& word) {
    if (word.size() < 3 || word.size() > 8) return false;
    for (const char c : word)
        if (c < 'a' || c > 'z') return false;
    return true;
}

WordSources LoadSources(const SourcePaths& paths) {
    WordSources sources;
    // Not every spelling has a list at every size.
    const auto listAt = [&](const char* spelling, const char* kind, int level) {
        // Builds names such as "english-words.10".
        return paths.scowlDirectory / (std::string(spelling) + "-" + kind + "." + std::to_string(level));
    };
    for (const int level : kLevels) {
        for (const char* spelling : kSpellings) {
            const fs::path list = listAt(spelling, "words", level);
            if (!fs::exists(list)) continue;
            for (const std::string& word : Lines(list)) {
                if (!IsPlainWord(word)) continue;
                // Levels are not cumulative: a word is stored under the level whose list holds it,
                // so a caller wanting everything up to a size must join the sets.
                sources.scowlAnySpelling[level].insert(word);
                // Wrapping the pointer in a string compares the text; comparing two char pointers
                // would compare addresses.
                if (std::string(spelling) == "english") sources.scowlNeutral[level].insert(word);
            }
            if (const fs::path contractions = listAt(spelling, "contractions", level); fs::exists(contractions))
                for (const std::string& contraction : Lines(contractions)) {
                    const auto apostrophe = contraction.find('\'');
                    if (apostrophe == std::string::npos) continue;
                    sources.contractionTails.insert(contraction.substr(apostrophe + 1));
                    // The comparison starts one letter before the apostrophe, or at 0 when there
                    // is none before it, since subtracting would wrap. "don't" has its apostrophe
                    // at 3, so "n't" matches from 2 and "don" is kept as a piece. "he'll" compares
                    // "e'll" and adds only its tail, "ll".
                    if (contraction.compare(apostrophe == 0 ? 0 : apostrophe - 1, std::string::npos, "n't") == 0)
                        sources.contractionPieces.insert(contraction.substr(0, apostrophe));
                }
            // The lists file a few everyday clipped words ("app", "bro") as abbreviations; the
            // curated list says which of them are words a player types.
            if (const fs::path abbreviations = listAt(spelling, "abbreviations", level); fs::exists(abbreviations))
                for (const std::string& word : Lines(abbreviations))
                    if (IsPlainWord(word)) sources.scowlAbbreviations.insert(word);
        }
    }

    // With exceptions turned off, broken JSON comes back as a discarded value, which is not an
    // array. Syntax errors and a wrong top-level type therefore both reach the throw below, which
    // names the file.
    const auto counts = nlohmann::json::parse(ReadFileOrThrow(paths.subtitleCounts), nullptr, false);
    if (!counts.is_array()) throw std::runtime_error(paths.subtitleCounts.string() + " is not a JSON list");
    // Entries of the wrong shape are skipped silently, and a repeated word keeps its last count.
    for (const auto& entry : counts)
        if (entry.is_object() && entry.contains("word") && entry.contains("count") && entry["word"].is_string() &&
            entry["count"].is_number())
            sources.subtitleCounts[entry["word"].get<std::string>()] = entry["count"].get<long long>();

    for (const std::string& line : Lines(paths.profanity)) {
        // A line without a tab carries no rating and is skipped; otherwise the word is everything
        // before the first tab.
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        sources.profanityRatings[line.substr(0, tab)] = std::stoi(line.substr(tab + 1));
    }

    const auto offensive = nlohmann::json::parse(ReadFileOrThrow(paths.offensive), nullptr, false);
    if (!offensive.is_array()) throw std::runtime_error(paths.offensive.string() + " is not a JSON list");
    // Entries are not passed through IsPlainWord, so phrases and capitals stay as written.
    for (const auto& entry : offensive)
        if (entry.is_string()) sources.offensiveList.insert(entry.get<std::string>());

    // All five curated files must be readable, since ReadWordList throws, though any of them may
    // be empty.
    sources.allowList = ReadWordList(paths.listsDirectory / "allow.txt");
    sources.blockList = ReadWordList(paths.listsDirectory / "block.txt");
    sources.notTargetList = ReadWordList(paths.listsDirectory / "not_targets.txt");
    sources.unsuitableList = ReadWordList(paths.listsDirectory / "unsuitable.txt");
    sources.clippedList = ReadWordList(paths.listsDirectory / "clipped.txt");
    // Only the path is recorded here; the file is neither opened nor checked.
    sources.mostFrequentPath = paths.listsDirectory / "most_frequent.txt";
    return sources;
}

void ParsePathOptions(int argc, char** argv, const std::map<std::string, std::filesystem::path*>& targets) {
    for (int i = 1; i < argc; ++i) {
        const auto it = targets.find(argv[i]);
        // The value after a name is taken as it stands, even if it looks like an option, and the
        // index then moves past it. An option given twice keeps the later value.
        if (it == targets.end() || i + 1 >= argc) throw std::runtime_error(std::string("bad option ") + argv[i]);
        *it->second = argv[++i];
    }
    // Tests the path rather than whether the option was seen, so a default set by the caller
    // passes and an explicitly empty value counts as missing.
    for (const auto& [name, path] : targets)
        if (path->empty()) throw std::runtime_error("missing option " + name);
}

int RunTool(const char* tool, int (*run)(int, char**), int argc, char** argv) {
    try {
        // The tool's own exit code passes through unchanged. Only exceptions derived from
        // std::exception are caught; others leave this function.
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", tool, e.what());
        return 1;
    }
}

}  // namespace Glimora::Content
