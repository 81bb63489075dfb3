// Checks a folder of generated sprites against its manifest.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Glimora::Art {

// Every manifest entry must name a PNG inside the sprite folder, of the stated size, with
// something drawn in it (not fully transparent, not one flat colour). One line per problem.
std::vector<std::string> CheckSprites(const std::filesystem::path& assetsDir);

}  // namespace Glimora::Art
