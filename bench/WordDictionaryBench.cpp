// Building the word dictionary on a puzzle load, against a plain set of strings; word lookups.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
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

// The dictionary's reading rules, one std::string per word.
std::unordered_set<std::string> StringSetFrom(std::string_view text) {
    std::unordered_set<std::string> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        if (end == pos) break;
        words.emplace(text.substr(pos, end - pos));
        pos = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return words;
}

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

void BM_DictionaryBuild_UnorderedSet(benchmark::State& state) {
    const BenchText& text = DictionaryText();
    if (!text.error.empty()) return state.SkipWithError(text.error.c_str());
    std::size_t words = 0;
    for (auto _ : state) {
        auto set = StringSetFrom(text.text);
        words = set.size();
        benchmark::DoNotOptimize(set);
    }
    ReportBuild(state, text, words);
}
BENCHMARK(BM_DictionaryBuild_UnorderedSet)->Unit(benchmark::kMicrosecond);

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

void RunHas(benchmark::State& state, bool hits) {
    const BenchText& text = DictionaryText();
    if (!text.error.empty()) return state.SkipWithError(text.error.c_str());
    const CWordDictionary dictionary(text.text);
    const std::vector<std::string> probes = ProbeWords(text, dictionary, hits);
    if (probes.empty()) return state.SkipWithError("no probe words");
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dictionary.Has(probes[next]));
        if (++next == probes.size()) next = 0;
    }
    state.SetLabel(text.label + ", " + std::to_string(probes.size()) + " probe words");
}

void BM_DictionaryHas_Hit(benchmark::State& state) { RunHas(state, true); }
BENCHMARK(BM_DictionaryHas_Hit);

void BM_DictionaryHas_Miss(benchmark::State& state) { RunHas(state, false); }
BENCHMARK(BM_DictionaryHas_Miss);

}  // namespace
