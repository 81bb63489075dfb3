// The level content ("stagedata") and the dictionary: the content is read into its records and
// checked against the dictionary the way the game checks it before play, fresh progress is made
// from content that passes, and the dictionary must find exactly the words its text holds.
//
// An input is the content text, optionally followed by a NUL byte and a dictionary text; without
// one the words of the shipped content's first stages are the dictionary.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "ShippedContent.h"
#include "kestrum/word/assembling/core/ContentValidator.h"
#include "kestrum/word/assembling/core/ProgressData.h"
#include "kestrum/word/core/CWordDictionary.h"

namespace {

using namespace Kestrum::Word::Assembling;

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// The words of a dictionary text by its documented rule, read plainly: lines end at LF, CR or
// CRLF, and the first empty line ends the list.
std::set<std::string_view> WordsOf(std::string_view text) {
    std::set<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        if (end == pos) break;
        words.insert(text.substr(pos, end - pos));
        pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return words;
}

void CheckDictionary(std::string_view text, const Kestrum::Word::CWordDictionary& dictionary) {
    const std::set<std::string_view> words = WordsOf(text);
    if (dictionary.Count() != words.size()) Fault("the dictionary counts another number of words than its text holds");
    for (const std::string_view word : words)
        if (!dictionary.Has(word)) Fault("the dictionary misses a word of its text");
    (void)ContentValidator::CheckDictionaryText(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string kShippedWords = GlimoraFuzz::DictionaryFor(GlimoraFuzz::TrimmedContent());
    const std::string_view input = GlimoraFuzz::AsText(data, size);
    const std::size_t split = input.find('\0');
    const std::string_view contentText = input.substr(0, split);
    const std::string dictionaryText(split == std::string_view::npos ? std::string_view(kShippedWords) : input.substr(split + 1));

    const Kestrum::Word::CWordDictionary dictionary(dictionaryText);
    if (split != std::string_view::npos) CheckDictionary(dictionaryText, dictionary);

    StagesData content;
    if (!Platform::FromJson(contentText, content).ok) return 0;
    const std::vector<std::string> problems = ContentValidator::Check(
        content, ContentValidator::kDefaultBoardRows, [&dictionary](std::string_view word) { return dictionary.Has(word); });
    if (!problems.empty()) return 0;

    // Content the game accepts: it makes fresh progress of the same shape, and is written and
    // read back unchanged (the content tools write it with the same records).
    const GameProgressData progress(content);
    if (progress.Stages.size() != content.Stages.size()) Fault("fresh progress lost a stage");
    const auto reread = Platform::FromJson<StagesData>(Platform::ToJson(content, true));
    if (!reread || !(*reread == content)) Fault("the content does not read back as it was written");
    return 0;
}
