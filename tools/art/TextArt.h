// Lettered sprites: the four letter styles (groups "font1".."font4") and the praise banners.
#pragma once

#include <string>
#include <vector>

#include "Fonts.h"
#include "SpriteJobs.h"

namespace Glimora::Art {

std::vector<SpriteJob> LetterJobs(const FontSet& fonts, const std::vector<std::string>& alphabet);
std::vector<SpriteJob> BannerJobs(const FontSet& fonts);

// The capital drawn for a letter of the content; letters without one are drawn as they are.
char32_t CapitalOf(char32_t letter);

}  // namespace Glimora::Art
