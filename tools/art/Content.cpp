/*
 * Turns the level JSON into the plain lists of stages, levels and letters that the art is drawn
 * from. ReadContent walks stages, levels and sub-levels once, taking ids and names through
 * IdentityField and cutting words into letters with Characters. Ids become file names, so one that
 * is missing or fails IsSafeId ends the whole read with an error, while a missing name falls back
 * to the id.
 */
#include "Content.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Glimora::Art {

namespace {

// Each step tests the type before going deeper, so a missing, null or non-string value gives
// nullopt instead of an exception from the JSON library.
std::optional<std::string> IdentityField(const nlohmann::json& node, const char* key) {
    if (!node.is_object() || !node.contains("Identity")) return std::nullopt;
    const nlohmann::json& identity = node["Identity"];
    if (!identity.is_object() || !identity.contains(key) || !identity[key].is_string()) return std::nullopt;
    return identity[key].get<std::string>();
}

// Splits UTF-8 text into characters without judging them.
std::vector<std::string> Characters(const std::string& word) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < word.size();) {
        const auto lead = static_cast<unsigned char>(word[i]);
        // The lead byte alone sets the length: "é" is C3 A9, and 0xc3 gives 2. A stray
        // continuation byte counts as one, so the loop always advances, and substr shortens a
        // sequence cut off at the end.
        const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
        out.push_back(word.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace

bool IsSafeId(const std::string& id) {
    if (id.empty() || id == "." || id == "..") return false;
    for (const char c : id)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

std::optional<ContentInfo> ReadContent(const std::string& json, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<ContentInfo> {
        if (error) *error = why;
        return std::nullopt;
    };
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check catches.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded()) return fail("the content is not JSON");
    if (!root.is_object() || !root.contains("Stages") || !root["Stages"].is_array())
        return fail("the content has no Stages list");

    ContentInfo content;
    std::set<std::string> letters;
    for (const nlohmann::json& stageNode : root["Stages"]) {
        const nlohmann::json staticData =
            stageNode.is_object() && stageNode.contains("StaticData") ? stageNode["StaticData"] : nlohmann::json();
        const auto id = IdentityField(staticData, "Id");
        if (!id || !IsSafeId(*id)) return fail("stage " + std::to_string(content.stages.size()) + " has no usable Id");
        StageInfo stage{*id, IdentityField(staticData, "Name").value_or(*id), {}};
        if (stageNode.contains("Levels") && stageNode["Levels"].is_array()) {
            for (const nlohmann::json& levelNode : stageNode["Levels"]) {
                const auto levelId = IdentityField(levelNode, "Id");
                if (!levelId || !IsSafeId(*levelId)) return fail("a level of stage " + stage.id + " has no usable Id");
                stage.levels.push_back({*levelId, IdentityField(levelNode, "Name").value_or(*levelId)});
                if (!levelNode.contains("SubLevels") || !levelNode["SubLevels"].is_array()) continue;
                for (const nlohmann::json& sub : levelNode["SubLevels"]) {
                    if (!sub.is_object() || !sub.contains("Words") || !sub["Words"].is_array()) continue;
                    for (const nlohmann::json& word : sub["Words"])
                        if (word.is_string())
                            for (const std::string& c : Characters(word.get<std::string>())) letters.insert(c);
                }
            }
        }
        content.stages.push_back(std::move(stage));
    }
    // A character that cannot be a file name, such as "/" or ".", is dropped from the alphabet
    // without an error. The set has already removed duplicates and sorted the rest by bytes.
    for (const std::string& letter : letters)
        if (IsSafeId(letter)) content.alphabet.push_back(letter);
    return content;
}

}  // namespace Glimora::Art
