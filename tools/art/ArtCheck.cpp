/*
 * Checks a finished sprite folder against its manifest.json and hands back what is wrong as
 * readable text. CheckSprites walks the groups and entries, reads each listed picture and lets
 * PictureProblem judge its bytes, going on after a bad entry so that one run reports as much as it
 * can. CompareGroupPictures looks at a single group instead: it shrinks the pictures with
 * ThumbnailOf and measures every pair with Distance. Both read the manifest afresh and share no
 * state, so they can run in either order.
 */
#include "ArtCheck.h"

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

namespace Glimora::Art {

namespace {

bool IsPng(const std::string& bytes) {
    // Asks for more than the eight signature bytes, so a file holding the signature alone fails
    // too; the size test also keeps memcmp within the string.
    return bytes.size() > 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
}

// Judges the text only, without touching the disk. An absolute path must be refused because
// joining it to the folder with "/" would drop the folder. Any ".." is refused wherever it stands,
// so even "a..b.png" fails.
bool InsideFolder(const std::string& file) {
    const std::filesystem::path relative(file);
    return !file.empty() && !relative.is_absolute() && file.find("..") == std::string::npos;
}

// What is wrong with one picture, or an empty string.
std::string PictureProblem(const std::string& bytes, int width, int height) {
    if (!IsPng(bytes)) return "is not a PNG";
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA output whatever the file holds, which is why the loop below can
    // step four bytes per pixel and find alpha at offset 3.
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
        // Each pixel is compared with the first one, and the scan ends as soon as both answers are
        // known. A good picture usually needs only a few pixels; a flat or empty one is read to
        // its end.
        for (std::size_t i = 0; i < count && !(anyInk && varied); ++i) {
            if (pixels[i * 4 + 3] != 0) anyInk = true;
            if (std::memcmp(pixels + i * 4, pixels, 4) != 0) varied = true;
        }
        // Transparency is tested first, since an empty picture is often flat as well and this
        // message says more.
        if (!anyInk)
            problem = "is fully transparent";
        else if (!varied)
            problem = "is one flat colour";
    }
    stbi_image_free(pixels);
    return problem;
}

// A picture shrunk to a few pixels: what the eye takes in at a glance. Colours are weighted by
// their coverage, as they look over a dark menu.
constexpr int kThumbWidth = 32, kThumbHeight = 20;
using Thumbnail = std::array<float, kThumbWidth * kThumbHeight * 3>;

std::optional<Thumbnail> ThumbnailOf(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!pixels) return std::nullopt;
    Thumbnail thumb{};
    std::array<float, kThumbWidth * kThumbHeight> counts{};
    if (w > 0 && h > 0) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const unsigned char* p = pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 4;
                // Integer division maps a pixel to its cell. In a 64x40 picture, pixel (63, 39)
                // gives row 39 * 20 / 40 = 19 and column 63 * 32 / 64 = 31, so cell 19 * 32 + 31 =
                // 639, the last one.
                const std::size_t cell =
                    static_cast<std::size_t>(y * kThumbHeight / h * kThumbWidth + x * kThumbWidth / w);
                // A channel of 200 at alpha 51 adds 200 * 51 / 255 = 40, so transparent pixels
                // count as black.
                for (int c = 0; c < 3; ++c) thumb[cell * 3 + c] += static_cast<float>(p[c]) * p[3] / 255.f;
                counts[cell] += 1;
            }
        }
    }
    stbi_image_free(pixels);
    // Turns sums into averages. A picture narrower than 32 or lower than 20 pixels leaves some
    // cells without a pixel; the floor of 1 keeps those at zero instead of dividing by zero.
    for (std::size_t cell = 0; cell < counts.size(); ++cell)
        for (int c = 0; c < 3; ++c) thumb[cell * 3 + c] /= std::max(counts[cell], 1.f);
    return thumb;
}

// The mean absolute difference per channel, from 0 for equal thumbnails to 255 for opaque black
// against opaque white.
double Distance(const Thumbnail& a, const Thumbnail& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
    return sum / static_cast<double>(a.size());
}

std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

LikenessReport CompareGroupPictures(const std::filesystem::path& assetsDir, const std::string& groupId,
                                    double nearIdentical) {
    const std::filesystem::path folder = assetsDir / "sprites";
    std::ifstream in(folder / "manifest.json");
    // With exceptions off, a missing file and broken JSON both come back as a discarded value, so
    // the test below covers either.
    const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    LikenessReport report;
    if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("groups") ||
        !manifest["groups"].is_array()) {
        report.problems.push_back((folder / "manifest.json").string() + " cannot be read to compare " + groupId);
        return report;
    }
    std::vector<std::pair<std::string, Thumbnail>> pictures;
    for (const nlohmann::json& group : manifest["groups"]) {
        // The order matters: operator[] on a const object requires the key to exist, so each
        // contains() has to come before the lookup.
        if (!group.is_object() || !group.contains("id") || group["id"] != groupId || !group.contains("sprites") ||
            !group["sprites"].is_array())
            continue;
        for (const nlohmann::json& entry : group["sprites"]) {
            if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("file") ||
                !entry["file"].is_string() || !InsideFolder(entry["file"].get<std::string>()))
                continue;  // the sprite check reports these
            const std::string id = entry["id"].get<std::string>();
            if (auto thumb = ThumbnailOf(folder / entry["file"].get<std::string>()))
                pictures.emplace_back(id, *thumb);
            else
                report.problems.push_back(groupId + "/" + id + " cannot be compared: it does not decode");
        }
    }
    bool first = true;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            const double distance = Distance(pictures[i].second, pictures[j].second);
            // The first pair is taken whatever the report's distance starts as. After that only a
            // strictly smaller distance replaces it, so a tie keeps the earlier pair. With fewer
            // than two pictures the closest pair is never set.
            if (first || distance < report.distance) {
                report.first = pictures[i].first, report.second = pictures[j].first, report.distance = distance;
                first = false;
            }
            if (distance < nearIdentical)
                report.problems.push_back(groupId + "/" + pictures[i].first + " and " + groupId + "/" +
                                          pictures[j].first + " are near-identical (" + Figure(distance) + ", under " +
                                          Figure(nearIdentical) + ")");
        }
    }
    return report;
}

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
        // Ids are collected per group, so the same id may appear in two different groups.
        std::set<std::string> ids;
        for (const nlohmann::json& entry : group["sprites"]) {
            // Only whole JSON numbers pass for the sizes; 64.0 counts as incomplete.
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
            // A repeated id is reported, yet its picture is still checked.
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
