// The interface sprites (group "none"): letter boxes, pins, wheel, bubble, stars, coin, buttons,
// popup panel and the swipe line's dot.
#pragma once

#include <vector>

#include "Fonts.h"
#include "SpriteJobs.h"

namespace Glimora::Art {

std::vector<SpriteJob> InterfaceJobs(const FontSet& fonts);

}  // namespace Glimora::Art
