// Checks a folder of generated sprites against its manifest.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Glimora::Art {

// Every manifest entry must name a PNG inside the sprite folder, of the stated size, with
// something drawn in it (not fully transparent, not one flat colour). One line per problem.
std::vector<std::string> CheckSprites(const std::filesystem::path& assetsDir);

// The two most alike pictures of a sprite group, by the mean difference of their colour
// channels (0 to 255) once each is shrunk to a thumbnail.
struct LikenessReport {
    std::string first, second;  // sprite ids; empty when the group has fewer than two pictures
    double distance = 0;
    std::vector<std::string> problems;  // near-identical pairs, and pictures that cannot be read
};

// Level pictures are told apart at a glance in the level selection. At 32x20 one scene redrawn
// with other random clouds, trees and palms already differs by 2 to 16, so two pictures closer
// than this are no more different than one scene drawn twice: the same picture to the eye.
constexpr double kNearIdenticalDistance = 2.5;

LikenessReport CompareGroupPictures(const std::filesystem::path& assetsDir, const std::string& groupId,
                                    double nearIdentical = kNearIdenticalDistance);

}  // namespace Glimora::Art
