/*
 * Joins WordNet's index, data and count files so that a word can be turned into its glosses. Load
 * keeps the byte offsets of each short word's synsets and the complete text of the data files, and
 * SensesOf later follows each offset into that text through GlossAt. A sense's position in the
 * offset list doubles as its sense number, which is how it is matched with its tag count.
 * Irregular forms are stored unfiltered and checked against the index only when asked for.
 */
#include "WordNetGlosses.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "WordSources.h"

namespace Glimora::Content {

namespace {

constexpr const char* kFileNames[] = {"noun", "verb", "adj", "adv"};

// The part of speech of a sense key's synset type: 1 noun, 2 verb, 3 adjective, 4 adverb and 5 an
// adjective satellite, which WordNet keeps with the adjectives.
int PartOfSynsetType(char type) {
    // The results are slots of the per-part arrays, equal to the values of PartOfSpeech; -1 tells
    // Load to skip the line.
    switch (type) {
        case '1': return 0;
        case '2': return 1;
        case '3':
        case '5': return 2;
        case '4': return 3;
        default: return -1;
    }
}

// A lowercase word of two to eight letters.
bool IsGlossedWord(const std::string& word) {
    return word.size() >= 2 && word.size() <= 8 &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

WordNetGlosses WordNetGlosses::Load(const std::filesystem::path& directory) {
    WordNetGlosses glosses;
    for (std::size_t part = 0; part < 4; ++part) {
        std::istringstream index(ReadFileOrThrow(directory / (std::string("index.") + kFileNames[part])));
        for (std::string line; std::getline(index, line);) {
            // The licence text at the top of each file is indented.
            if (line.empty() || line[0] == ' ') continue;
            // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
            std::istringstream fields(line);
            std::string lemma, pos, pointer;
            int synsets = 0, pointers = 0, senses = 0, tagged = 0;
            // The filter applies to the index alone, so m_offsets is what decides which words this
            // class knows.
            if (!(fields >> lemma >> pos >> synsets >> pointers) || !IsGlossedWord(lemma)) continue;
            // The number of pointer symbols varies by line, so they are read one by one to reach
            // the fields behind them. With a count of 3, "@ ~ +" is consumed before the two sense
            // counts.
            for (int i = 0; i < pointers; ++i) fields >> pointer;
            fields >> senses >> tagged;
            // The lookup creates the entry even when no offset follows, and Defines tests only for
            // the entry.
            std::vector<unsigned long>& offsets = glosses.m_offsets[part][lemma];
            // The size is tested before the read, so no more than synsets offsets are taken. They
            // are parsed as base 10 explicitly, because they are zero-padded and automatic base
            // detection would take a leading zero for octal.
            for (std::string offset; static_cast<int>(offsets.size()) < synsets && fields >> offset;)
                offsets.push_back(std::strtoul(offset.c_str(), nullptr, 10));
        }
        // The text is kept whole because the offsets count bytes from the start of the file;
        // trimming or converting it would shift every gloss.
        glosses.m_data[part] = ReadFileOrThrow(directory / (std::string("data.") + kFileNames[part]));
        std::istringstream exceptions(ReadFileOrThrow(directory / (std::string(kFileNames[part]) + ".exc")));
        for (std::string line; std::getline(exceptions, line);) {
            std::istringstream fields(line);
            std::string form, base;
            if (!(fields >> form)) continue;
            while (fields >> base) glosses.m_exceptions[part][form].push_back(base);
        }
    }
    // sense_key sense_number tag_cnt, the key being lemma%synset_type:...
    if (const std::filesystem::path counts = directory / "cntlist.rev"; std::filesystem::exists(counts)) {
        std::istringstream lines(ReadFileOrThrow(counts));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string key;
            int number = 0, count = 0;
            if (!(fields >> key >> number >> count)) continue;
            const auto percent = key.find('%');
            if (percent == std::string::npos || percent + 1 >= key.size()) continue;
            // In a key starting "cat%1:", the percent sign is at 3 and the character at 4 is '1',
            // which gives slot 0, the nouns.
            const int part = PartOfSynsetType(key[percent + 1]);
            // Adjectives and satellites share slot 2, so the sense number has to tell them apart.
            // Lines that agree on lemma, part and number are summed.
            if (part >= 0) glosses.m_tagCounts[{key.substr(0, percent), part, number}] += count;
        }
    }
    return glosses;
}

// The view points into m_data, so it must not outlive this object or a change to that text;
// SensesOf copies it into a string.
std::string_view WordNetGlosses::GlossAt(PartOfSpeech part, unsigned long offset) const {
    const std::string& data = m_data[static_cast<std::size_t>(part)];
    if (offset >= data.size()) return {};
    // A last line without a newline makes find return npos, which min turns into the end of the
    // text.
    const std::size_t end = std::min(data.find('\n', offset), data.size());
    const std::string_view line = std::string_view(data).substr(offset, end - offset);
    const std::size_t bar = line.find(" | ");
    if (bar == std::string_view::npos) return {};
    std::string_view gloss = line.substr(bar + 3);
    while (!gloss.empty() && (gloss.back() == ' ' || gloss.back() == '\r')) gloss.remove_suffix(1);
    return gloss;
}

std::vector<Sense> WordNetGlosses::SensesOf(const std::string& word, PartOfSpeech part) const {
    std::vector<Sense> senses;
    const auto slot = static_cast<std::size_t>(part);
    const auto it = m_offsets[slot].find(word);
    if (it == m_offsets[slot].end()) return senses;
    int number = 0;
    for (const unsigned long offset : it->second) {
        // Counted before the gloss is checked, so a skipped sense still uses up its number. If the
        // second of three has no gloss, the third is still looked up as number 3 and keeps its own
        // tag count.
        ++number;
        const std::string_view gloss = GlossAt(part, offset);
        if (gloss.empty()) continue;
        const auto count = m_tagCounts.find({word, static_cast<int>(slot), number});
        senses.push_back({std::string(gloss), count == m_tagCounts.end() ? 0 : count->second});
    }
    return senses;
}

// True for an indexed word even if none of its glosses can be read, in which case SensesOf returns
// nothing.
bool WordNetGlosses::Defines(const std::string& word, PartOfSpeech part) const {
    return m_offsets[static_cast<std::size_t>(part)].count(word) > 0;
}

bool WordNetGlosses::HasSenses(const std::string& word) const {
    for (const PartOfSpeech part : {PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective, PartOfSpeech::Adverb})
        if (Defines(word, part)) return true;
    return false;
}

std::vector<std::string> WordNetGlosses::IrregularBasesOf(const std::string& word, PartOfSpeech part) const {
    std::vector<std::string> bases;
    const auto& exceptions = m_exceptions[static_cast<std::size_t>(part)];
    // Bases come in file order. One that the index filter dropped, such as a base longer than
    // eight letters, fails Defines and is left out.
    if (const auto it = exceptions.find(word); it != exceptions.end())
        for (const std::string& base : it->second)
            if (base != word && Defines(base, part)) bases.push_back(base);
    return bases;
}

}  // namespace Glimora::Content
