// What the art needs to know of the level content: stages, their levels, and the letters used.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Glimora::Art {

struct LevelInfo {
    std::string id, name;
};

struct StageInfo {
    std::string id, name;
    std::vector<LevelInfo> levels;
};

struct ContentInfo {
    std::vector<StageInfo> stages;
    std::vector<std::string> alphabet;  // every character of every word, one UTF-8 string each, sorted
};

// Reads stagedata.json; nullopt with `error` set when it is not content the art can be made for.
std::optional<ContentInfo> ReadContent(const std::string& json, std::string* error);

// Ids become file names, so they must stay inside their folder.
bool IsSafeId(const std::string& id);

}  // namespace Glimora::Art
