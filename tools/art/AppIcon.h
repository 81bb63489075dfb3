// The game's own icon, for the desktop's menu and the window: a letter wheel with a word being
// swiped across it, on a rounded tile.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Fonts.h"

namespace Glimora::Art {

// The sizes a desktop's icon theme asks for.
inline constexpr int kAppIconSizes[] = {48, 128, 256, 512};

// The icon drawn at `size` pixels square; every size is drawn afresh, not scaled from another.
Canvas AppIcon(const FontSet& fonts, int size);

// glimora-word-<size>.png in `folder` for every size; the problems met (none on success).
std::vector<std::string> DrawAppIcons(const FontSet& fonts, const std::filesystem::path& folder);

}  // namespace Glimora::Art
