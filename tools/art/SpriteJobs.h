// The sprites to draw, drawing them on every core, and the manifest that names the files.
#pragma once

#include <array>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Canvas.h"

namespace Glimora::Art {

struct SpriteJob {
    std::string group, id;
    std::function<Canvas()> draw;
    // Pixels at the left, bottom, right and top edges that keep their size when the sprite is
    // stretched (nine-slice); all zero for sprites that are only ever scaled whole.
    std::array<int, 4> border{};
};

struct WrittenSprite {
    std::string group, id, file;  // file relative to the sprite folder
    int width = 0, height = 0;
    std::array<int, 4> border{};
};

// Runs work(0) .. work(count - 1) on every core; each call must touch only its own results.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

// Draws every job into <spritesDir>/<group>/<id>.png. Returns what was written, in job order,
// and the problems met (none on success).
std::vector<WrittenSprite> WriteSprites(const std::vector<SpriteJob>& jobs, const std::filesystem::path& spritesDir,
                                        std::vector<std::string>& problems);

// Groups in the order they first appear, members in job order.
nlohmann::ordered_json Manifest(const std::vector<WrittenSprite>& sprites);

}  // namespace Glimora::Art
