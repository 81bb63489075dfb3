#include "WordSources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/files/Files.h"

namespace Glimora::Content {

namespace fs = std::filesystem;

namespace {

constexpr int kLevels[] = {10, 20, 35, 40, 50, 55, 60};
constexpr const char* kSpellings[] = {"english", "american", "british", "variant_1"};

std::vector<std::string> Lines(const fs::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadFileOrThrow(path));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::unordered_set<std::string> CuratedList(const fs::path& path) {
    std::unordered_set<std::string> words;
    for (const std::string& line : Lines(path)) {
        if (line.empty() || line[0] == '#') continue;
        words.insert(line);
    }
    return words;
}

}  // namespace

std::string ReadFileOrThrow(const fs::path& path) {
    std::string error;
    auto text = Platform::Files::ReadText(path, &error);
    if (!text) throw std::runtime_error(error);
    return std::move(*text);
}

bool IsPlainWord(const std::string& word) {
    if (word.size() < 3 || word.size() > 8) return false;
    for (const char c : word)
        if (c < 'a' || c > 'z') return false;
    return true;
}

WordSources LoadSources(const SourcePaths& paths) {
    WordSources sources;
    for (const int level : kLevels) {
        for (const char* spelling : kSpellings) {
            const fs::path list = paths.scowlDirectory / (std::string(spelling) + "-words." + std::to_string(level));
            for (const std::string& word : Lines(list)) {
                if (!IsPlainWord(word)) continue;
                sources.scowlAnySpelling[level].insert(word);
                if (std::string(spelling) == "english") sources.scowlNeutral[level].insert(word);
            }
        }
    }

    const auto counts = nlohmann::json::parse(ReadFileOrThrow(paths.subtitleCounts), nullptr, false);
    if (!counts.is_array()) throw std::runtime_error(paths.subtitleCounts.string() + " is not a JSON list");
    for (const auto& entry : counts)
        if (entry.is_object() && entry.contains("word") && entry.contains("count") && entry["word"].is_string() &&
            entry["count"].is_number())
            sources.subtitleCounts[entry["word"].get<std::string>()] = entry["count"].get<long long>();

    for (const std::string& line : Lines(paths.profanity)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        sources.profanityRatings[line.substr(0, tab)] = std::stoi(line.substr(tab + 1));
    }

    const auto offensive = nlohmann::json::parse(ReadFileOrThrow(paths.offensive), nullptr, false);
    if (!offensive.is_array()) throw std::runtime_error(paths.offensive.string() + " is not a JSON list");
    for (const auto& entry : offensive)
        if (entry.is_string()) sources.offensiveList.insert(entry.get<std::string>());

    sources.allowList = CuratedList(paths.listsDirectory / "allow.txt");
    sources.blockList = CuratedList(paths.listsDirectory / "block.txt");
    sources.notTargetList = CuratedList(paths.listsDirectory / "not_targets.txt");
    return sources;
}

}  // namespace Glimora::Content
