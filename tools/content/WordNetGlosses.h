// What WordNet says a word means: its senses by part of speech in WordNet's order (the commonest
// first), each with its gloss and how often it was seen in WordNet's tagged texts, and the
// irregular forms it lists. Read from the index, data, exception and cntlist.rev files of a
// WordNet database directory. Words of two letters count here ("go" of "went"), unlike in the
// content's word lists.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "WordNet.h"

namespace Glimora::Content {

struct Sense {
    std::string gloss;  // the definition, then any quoted examples: `feline mammal ...; "a cat sat"`
    int tagCount = 0;   // 0 when the sense was never tagged
};

class WordNetGlosses {
public:
    // Reads index.noun, index.verb, index.adj and index.adv, the four data files, the four .exc
    // files and cntlist.rev; throws std::runtime_error naming the file that is missing. A missing
    // cntlist.rev only leaves every tag count at 0.
    static WordNetGlosses Load(const std::filesystem::path& directory);

    // The word's senses as a lemma of that part of speech, the commonest first; none when it is not
    // one. A sense whose gloss cannot be found in the data file is left out.
    std::vector<Sense> SensesOf(const std::string& word, PartOfSpeech part) const;
    bool Defines(const std::string& word, PartOfSpeech part) const;
    bool HasSenses(const std::string& word) const;
    // The words of that part of speech WordNet lists this one as an irregular form of ("went" of
    // "go"), those it defines only.
    std::vector<std::string> IrregularBasesOf(const std::string& word, PartOfSpeech part) const;

private:
    // The gloss of the synset at this byte offset of a data file, or empty.
    std::string_view GlossAt(PartOfSpeech part, unsigned long offset) const;

    std::array<std::unordered_map<std::string, std::vector<unsigned long>>, 4> m_offsets;  // lemma -> synsets
    std::array<std::string, 4> m_data;                                                     // the data files
    std::array<std::unordered_map<std::string, std::vector<std::string>>, 4> m_exceptions;  // form -> bases
    std::map<std::tuple<std::string, int, int>, int> m_tagCounts;  // (lemma, part, sense number) -> count
};

}  // namespace Glimora::Content
