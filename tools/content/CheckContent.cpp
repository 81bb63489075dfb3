// glimora-content-check: checks the shipped dictionary and level content against every rule the
// game relies on.
//
//   glimora-content-check TEXT_DIR [BOARD_ROWS]
//
// Prints each problem on a line and exits 1 when there is any.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_set>

#include "kestrum/word/assembling/core/ContentValidator.h"
#include "platform/files/Files.h"
#include "platform/serialization/JsonRecord.h"

namespace {

using Kestrum::Word::Assembling::ContentValidator;
using Kestrum::Word::Assembling::StagesData;

int Report(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: glimora-content-check TEXT_DIR [BOARD_ROWS]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const int rows = argc == 3 ? std::atoi(argv[2]) : ContentValidator::kDefaultBoardRows;
    const auto dictionary = Platform::Files::ReadText(dir / "dictionary_en.txt");
    const auto stages = Platform::Files::ReadText(dir / "stagedata.json");
    if (!dictionary || !stages) return Report({"dictionary_en.txt or stagedata.json is missing in " + dir.string()});

    std::vector<std::string> problems = ContentValidator::CheckDictionaryText(*dictionary);
    std::unordered_set<std::string> words;
    std::istringstream lines(*dictionary);
    for (std::string line; std::getline(lines, line);) words.insert(line);

    StagesData content;
    const auto read = Platform::FromJson(*stages, content);
    if (!read.ok) problems.push_back("stagedata.json cannot be read: " + read.error);
    // The shipped content is written as the game writes it: not even a value the game can read
    // in another type passes.
    const int wrongTypes = read.notes.wrongTypes + read.notes.clamped + read.notes.converted;
    if (read.notes.unknownKeys > 0 || wrongTypes > 0)
        problems.push_back("stagedata.json has " + std::to_string(read.notes.unknownKeys) + " unknown keys and " +
                           std::to_string(wrongTypes) + " values of the wrong type");
    for (std::string& problem : ContentValidator::Check(content, rows, [&](std::string_view w) {
             return words.count(std::string(w)) > 0;
         }))
        problems.push_back(std::move(problem));
    const int status = Report(problems);
    if (status == 0) std::printf("content ok: %zu stages, %zu dictionary words\n", content.Stages.size(), words.size());
    return status;
}
