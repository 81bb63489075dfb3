#include "ArtCheck.h"

#include <stb_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

namespace Glimora::Art {

namespace {

bool IsPng(const std::string& bytes) {
    return bytes.size() > 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
}

bool InsideFolder(const std::string& file) {
    const std::filesystem::path relative(file);
    return !file.empty() && !relative.is_absolute() && file.find("..") == std::string::npos;
}

// What is wrong with one picture, or an empty string.
std::string PictureProblem(const std::string& bytes, int width, int height) {
    if (!IsPng(bytes)) return "is not a PNG";
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                  static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) return "cannot be decoded";
    std::string problem;
    if (w != width || h != height) {
        problem = "is " + std::to_string(w) + "x" + std::to_string(h) + ", not " + std::to_string(width) + "x" +
                  std::to_string(height);
    } else {
        const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        bool anyInk = false, varied = false;
        for (std::size_t i = 0; i < count && !(anyInk && varied); ++i) {
            if (pixels[i * 4 + 3] != 0) anyInk = true;
            if (std::memcmp(pixels + i * 4, pixels, 4) != 0) varied = true;
        }
        if (!anyInk)
            problem = "is fully transparent";
        else if (!varied)
            problem = "is one flat colour";
    }
    stbi_image_free(pixels);
    return problem;
}

}  // namespace

std::vector<std::string> CheckSprites(const std::filesystem::path& assetsDir) {
    const std::filesystem::path folder = assetsDir / "sprites";
    const std::filesystem::path manifestPath = folder / "manifest.json";
    std::ifstream in(manifestPath);
    if (!in) return {manifestPath.string() + " is missing"};
    const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("groups") ||
        !manifest["groups"].is_array())
        return {manifestPath.string() + " is not a sprite manifest"};

    std::vector<std::string> problems;
    if (manifest["groups"].empty()) problems.push_back("the manifest has no groups");
    std::set<std::string> groupIds;
    for (const nlohmann::json& group : manifest["groups"]) {
        if (!group.is_object() || !group.contains("id") || !group["id"].is_string() || !group.contains("sprites") ||
            !group["sprites"].is_array()) {
            problems.push_back("a group without an id or a sprite list");
            continue;
        }
        const std::string groupId = group["id"].get<std::string>();
        if (!groupIds.insert(groupId).second) problems.push_back("group " + groupId + " appears twice");
        if (group["sprites"].empty()) problems.push_back("group " + groupId + " is empty");
        std::set<std::string> ids;
        for (const nlohmann::json& entry : group["sprites"]) {
            const bool complete = entry.is_object() && entry.contains("id") && entry["id"].is_string() &&
                                  entry.contains("file") && entry["file"].is_string() && entry.contains("width") &&
                                  entry["width"].is_number_integer() && entry.contains("height") &&
                                  entry["height"].is_number_integer();
            if (!complete) {
                problems.push_back(groupId + ": an entry without id, file, width and height");
                continue;
            }
            const std::string name = groupId + "/" + entry["id"].get<std::string>();
            const std::string file = entry["file"].get<std::string>();
            if (!ids.insert(entry["id"].get<std::string>()).second) problems.push_back(name + " appears twice");
            if (!InsideFolder(file)) {
                problems.push_back(name + ": " + file + " points outside the sprite folder");
                continue;
            }
            std::ifstream picture(folder / file, std::ios::binary);
            if (!picture) {
                problems.push_back(name + ": " + file + " is missing");
                continue;
            }
            const std::string bytes{std::istreambuf_iterator<char>(picture), std::istreambuf_iterator<char>()};
            const std::string problem = PictureProblem(bytes, entry["width"].get<int>(), entry["height"].get<int>());
            if (!problem.empty()) problems.push_back(name + ": " + file + " " + problem);
        }
    }
    return problems;
}

}  // namespace Glimora::Art
