// Every sprite of the game in manifest order, and drawing them all into a sprite folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Content.h"
#include "Fonts.h"
#include "SpriteJobs.h"

namespace Glimora::Art {

std::vector<SpriteJob> AllSpriteJobs(const ContentInfo& content, const FontSet& fonts);

// Draws every sprite into `spritesDir`, then writes manifest.json. The manifest goes last so
// that it only ever names finished pictures. Returns the problems met (none on success).
std::vector<std::string> DrawAllSprites(const ContentInfo& content, const FontSet& fonts,
                                        const std::filesystem::path& spritesDir);

}  // namespace Glimora::Art
