// Building the word dictionary and looking words up in it, each against what a careful engineer
// would write for a sorted word list: views over the text, checked sorted, searched by halves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kestrum/word/core/CWordDictionary.h"

namespace {

using Kestrum::Word::CWordDictionary;
namespace fs = std::filesystem;

struct BenchText {
    std::string text;
    std::string label;  // which text: the shipped dictionary or the stand-in
    std::string error;  // no text could be had
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Close to the shipped list: lowercase words of 3 to 8 letters, sorted, one per line.
BenchText StandInText() {
    const fs::path scowl = "/usr/share/dict/scowl";
    std::vector<std::string> words;
    for (const char* level : {"10", "20", "35", "40", "50"}) {
        const fs::path path = scowl / (std::string("english-words.") + level);
        std::ifstream in(path);
        if (!in) return {{}, {}, "no word list at " + path.string()};
        for (std::string word; std::getline(in, word);) {
            const bool letters = std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
            if (letters && word.size() >= 3 && word.size() <= 8) words.push_back(word);
        }
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    BenchText result;
    for (const auto& word : words) result.text += word + "\n";
    result.label = "stand-in scowl 10-50 words";
    return result;
}

const BenchText& DictionaryText() {
    static const BenchText text = [] {
#ifdef GLIMORA_BENCH_ASSETS_DIR
        const fs::path shipped = fs::path(GLIMORA_BENCH_ASSETS_DIR) / "text" / "dictionary_en.txt";
        if (fs::is_regular_file(shipped)) return BenchText{ReadFile(shipped), "shipped dictionary_en.txt", {}};
#endif
        return StandInText();
    }();
    return text;
}

// The plain way to keep a sorted list of words: the text kept whole, a view of each line, a
// check that the lines are in order (sorted once when they are not) and binary search. Lines end
// at LF or CRLF and the first empty one ends the list, as in the dictionary; a text with lone CRs
// is read otherwise, which the benchmarks check against the dictionary's count.
struct SortedWordList {
    std::string text;
    std::vector<std::string_view> words;

    explicit SortedWordList(std::string source) : text(std::move(source)) {
        const std::string_view all = text;
        words.reserve(static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) + 1);
        for (std::size_t pos = 0; pos < all.size();) {
            const std::size_t end = std::min(all.find('\n', pos), all.size());
            std::string_view word = all.substr(pos, end - pos);
            if (!word.empty() && word.back() == '\r') word.remove_suffix(1);
            if (word.empty()) break;
            words.push_back(word);
            pos = end + 1;
        }
        if (!std::is_sorted(words.begin(), words.end())) std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
    }
    bool Has(std::string_view word) const { return std::binary_search(words.begin(), words.end(), word); }
};

// Both builds report time_per_word, so the ratio is one division.
void ReportBuild(benchmark::State& state, const BenchText& text, std::size_t words) {
    state.SetLabel(text.label);
    state.counters["words"] = static_cast<double>(words);
    state.counters["time_per_word"] = benchmark::Counter(static_cast<double>(words),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

void BM_DictionaryBuild_CWordDictionary(benchmark::State& state) {
    const BenchText& text = DictionaryText();
    if (!text.error.empty()) return state.SkipWithError(text.error.c_str());
    std::size_t words = 0;
    for (auto _ : state) {
        CWordDictionary dictionary(text.text);
        words = dictionary.Count();
        benchmark::DoNotOptimize(dictionary);
    }
    ReportBuild(state, text, words);
}
BENCHMARK(BM_DictionaryBuild_CWordDictionary)->Unit(benchmark::kMicrosecond);

void BM_DictionaryBuild_SortedViews(benchmark::State& state) {
    const BenchText& text = DictionaryText();
    if (!text.error.empty()) return state.SkipWithError(text.error.c_str());
    if (SortedWordList(text.text).words.size() != CWordDictionary(text.text).Count())
        return state.SkipWithError("the sorted list and the dictionary hold different words");
    std::size_t words = 0;
    for (auto _ : state) {
        SortedWordList list(text.text);
        words = list.words.size();
        benchmark::DoNotOptimize(list);
    }
    ReportBuild(state, text, words);
}
BENCHMARK(BM_DictionaryBuild_SortedViews)->Unit(benchmark::kMicrosecond);

// Every 37th word of the text, or each of those with its first letter made uppercase: a miss
// of the same length and hash cost, since membership is case-sensitive.
std::vector<std::string> ProbeWords(const BenchText& text, const CWordDictionary& dictionary, bool hits) {
    std::vector<std::string> probes;
    std::istringstream lines(text.text);
    std::size_t index = 0;
    for (std::string word; std::getline(lines, word); ++index) {
        if (!word.empty() && word.back() == '\r') word.pop_back();
        if (word.empty()) break;
        if (index % 37 != 0) continue;
        if (!hits) word[0] = static_cast<char>(word[0] - 'a' + 'A');
        if (dictionary.Has(word) == hits) probes.push_back(word);
    }
    return probes;
}

// The same probes, in the same order, against either way of holding the words.
template <typename Words>
void RunHas(benchmark::State& state, bool hits) {
    const BenchText& text = DictionaryText();
    if (!text.error.empty()) return state.SkipWithError(text.error.c_str());
    const Words words(text.text);
    const std::vector<std::string> probes = ProbeWords(text, CWordDictionary(text.text), hits);
    if (probes.empty()) return state.SkipWithError("no probe words");
    for (const std::string& probe : probes)
        if (words.Has(probe) != hits) return state.SkipWithError("a probe word is answered wrongly");
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(words.Has(probes[next]));
        if (++next == probes.size()) next = 0;
    }
    state.SetLabel(text.label + ", " + std::to_string(probes.size()) + " probe words");
}

void BM_DictionaryHas_Hit(benchmark::State& state) { RunHas<CWordDictionary>(state, true); }
BENCHMARK(BM_DictionaryHas_Hit);

void BM_DictionaryHas_Miss(benchmark::State& state) { RunHas<CWordDictionary>(state, false); }
BENCHMARK(BM_DictionaryHas_Miss);

void BM_SortedViewsHas_Hit(benchmark::State& state) { RunHas<SortedWordList>(state, true); }
BENCHMARK(BM_SortedViewsHas_Hit);

void BM_SortedViewsHas_Miss(benchmark::State& state) { RunHas<SortedWordList>(state, false); }
BENCHMARK(BM_SortedViewsHas_Miss);

}  // namespace
