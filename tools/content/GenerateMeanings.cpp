// glimora-meanings: writes the short meaning of every dictionary word that WordNet defines, and the
// notice of WordNet's licence that ships with it.
//
//   glimora-meanings --dictionary FILE --content FILE --wordnet DIR --own-meanings FILE
//                    --out FILE --notices FILE
//
// --content is the level content, whose target words the coverage line counts apart;
// --own-meanings the project's meanings of the everyday words WordNet leaves out, used only where
// WordNet has none. The same sources always give the same bytes.
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Meanings.h"
#include "WordSources.h"
#include "kestrum/word/assembling/core/ContentData.h"
#include "platform/files/Files.h"
#include "platform/serialization/JsonRecord.h"

namespace {

using namespace Glimora::Content;
namespace fs = std::filesystem;

struct Options {
    fs::path dictionary;
    fs::path content;
    fs::path wordNet;
    fs::path ownMeanings;
    fs::path out;
    fs::path notices;
    fs::path wordNetCopyright = "/usr/share/doc/wordnet-base/copyright";
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    // The map holds pointers into the local options, so the parser writes straight into the struct
    // and must be done with them before it is returned.
    const std::map<std::string, fs::path*> targets = {
        {"--dictionary", &options.dictionary}, {"--content", &options.content}, {"--wordnet", &options.wordNet},
        {"--own-meanings", &options.ownMeanings}, {"--out", &options.out},               {"--notices", &options.notices},
        {"--wordnet-copyright", &options.wordNetCopyright},
    };
    ParsePathOptions(argc, argv, targets);
    return options;
}

std::string Notices(const fs::path& wordNetCopyright) {
    std::string text =
        "Word meanings of Glimora Word\n"
        "=============================\n\n"
        "meanings_en.txt holds short meanings of the game's words drawn from WordNet 3.0 (Princeton\n"
        "University, as packaged by Debian, package wordnet-base): the definitions are shortened, and\n"
        "inflected forms point to the word they are formed from. The meanings of a few everyday words\n"
        "that WordNet leaves out (pronouns, prepositions, conjunctions) are the game's own.\n"
        "WordNet's copyright and licence follow.\n\n"
        "------------------------------------------------------------------------------------------\n\n";
    // The licence text is appended unchanged, below the ruled line; an unreadable file throws
    // here.
    text += ReadFileOrThrow(wordNetCopyright);
    return text;
}

// word<TAB>meaning lines; blank lines and lines starting with '#' are skipped.
std::map<std::string, std::string> ReadOwnMeanings(const fs::path& path) {
    std::map<std::string, std::string> meanings;
    std::istringstream lines(ReadFileOrThrow(path));
    // Counts blank and '#' lines too, so that an error names the line as an editor shows it.
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        // The first tab splits the line, and neither side may be empty. "of<TAB>belonging to" has
        // its tab at 2 and 15 bytes, which leaves a meaning of 15 - 2 - 1 = 12; the limit is in
        // bytes, so an accented letter takes more than one.
        const auto tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size() || line.size() - tab - 1 > kMeaningLength)
            throw std::runtime_error(path.string() + ":" + std::to_string(number) +
                                     ": expected word<TAB>meaning of at most " + std::to_string(kMeaningLength) +
                                     " characters");
        // A word listed twice keeps its last meaning.
        meanings[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return meanings;
}

// 100.0 comes first so that the sum is done in floating point: 1 of 3 gives 33.3, where part /
// whole alone would be 0. An empty list gives 0 instead of a division by zero.
double Percent(std::size_t part, std::size_t whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; }

// Reads all the word sources before it writes anything, and reports failure by throwing; a return
// is a success.
int Run(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    const WordNet wordNet = WordNet::Load(options.wordNet);
    const WordNetGlosses glosses = WordNetGlosses::Load(options.wordNet);
    const MeaningPicker picker(wordNet, glosses);
    const std::map<std::string, std::string> ownMeanings = ReadOwnMeanings(options.ownMeanings);

    std::vector<std::string> dictionary;
    std::istringstream words(ReadFileOrThrow(options.dictionary));
    for (std::string word; std::getline(words, word);)
        if (!word.empty()) dictionary.push_back(word);
    Kestrum::Word::Assembling::StagesData content;
    if (const auto read = Platform::FromJson(ReadFileOrThrow(options.content), content); !read.ok)
        throw std::runtime_error(options.content.string() + " cannot be read: " + read.error);
    // A set, so that a word used in several levels counts once and the missing ones are printed in
    // sorted order.
    std::set<std::string> targets;
    for (const auto& stage : content.Stages)
        for (const auto& level : stage.Levels)
            for (const auto& subLevel : level.SubLevels) targets.insert(subLevel.Words.begin(), subLevel.Words.end());

    // Every dictionary word WordNet defines, and every base a pointer names, so that the card can
    // show the base's meaning too.
    std::map<std::string, Meaning> meanings;
    std::size_t pointers = 0;
    for (const std::string& word : dictionary) {
        std::optional<Meaning> meaning = picker.For(word);
        // The project's own meaning has an empty base, so it is never counted as a pointer.
        if (const auto own = ownMeanings.find(word); !meaning && own != ownMeanings.end()) meaning = Meaning{own->second, {}};
        if (!meaning) continue;
        if (!meaning->base.empty()) {
            ++pointers;
            // The base need not be a dictionary word. If it is one and comes later, its own turn
            // overwrites this entry; if it came earlier, the check keeps what it got. So "cats"
            // before "cat" ends the same as "cat" before "cats".
            if (!meanings.count(meaning->base))
                if (std::optional<std::string> definition = picker.DefinitionOf(meaning->base))
                    meanings[meaning->base] = Meaning{*definition, {}};
        }
        // Moves the meaning out, so it has to follow the last use of its base.
        meanings[word] = std::move(*meaning);
    }

    std::string error;
    // The notices are built and written only once the meanings are written; error then tells of
    // whichever write failed.
    if (!Platform::Files::WriteText(options.out, FormatMeanings(meanings), &error) ||
        !Platform::Files::WriteText(options.notices, Notices(options.wordNetCopyright), &error))
        throw std::runtime_error(error);

    std::size_t defined = 0;
    // Goes through the dictionary rather than taking meanings.size(), which would also count bases
    // added from outside it.
    for (const std::string& word : dictionary) defined += meanings.count(word);
    std::vector<std::string> targetsWithout;
    for (const std::string& word : targets)
        if (!meanings.count(word)) targetsWithout.push_back(word);
    // Cannot wrap below zero, since the words without a meaning are taken from targets itself.
    const std::size_t targetsDefined = targets.size() - targetsWithout.size();
    std::printf("meanings: %zu of %zu dictionary words (%.1f %%), %zu of them pointing to a base form\n", defined,
                dictionary.size(), Percent(defined, dictionary.size()), pointers);
    std::printf("meanings: %zu of %zu target words (%.1f %%)", targetsDefined, targets.size(),
                Percent(targetsDefined, targets.size()));
    // Names at most 20 words to keep the line readable: with 23 missing, 20 are listed, then "and
    // 3 more".
    for (std::size_t i = 0; i < targetsWithout.size() && i < 20; ++i)
        std::printf("%s%s", i == 0 ? "; none for " : ", ", targetsWithout[i].c_str());
    if (targetsWithout.size() > 20) std::printf(" and %zu more", targetsWithout.size() - 20);
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return RunTool("glimora-meanings", Run, argc, argv); }
