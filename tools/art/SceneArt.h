// Painted scenes of the places, at any size: puzzle backgrounds, stage and level pictures.
#pragma once

#include <cstdint>

#include "Canvas.h"

namespace Glimora::Art {

enum class Landscape { City, Coast, Bridge, Mountains, Desert, Neon, Park, Southern, Hills };
enum class Landmark {
    None,
    SteppedSpire,
    TwinAntennas,
    Needle,
    Capitol,
    ClockTower,
    Lighthouse,
    Crater,
    Pier,
    Sailboats,
    FarSkyline
};
enum class TimeOfDay { Morning, Day, Golden, Sunset, Dusk, Night };
constexpr int kTimesOfDay = 6;

struct SceneRecipe {
    Landscape land = Landscape::City;
    Landmark landmark = Landmark::None;
    TimeOfDay time = TimeOfDay::Day;
    bool water = false;    // a bay or river in front
    bool festive = false;  // sun rays and confetti, for the end of a stage
    std::uint64_t seed = 0;
};

// Fills the whole canvas.
void PaintScene(Canvas& canvas, const SceneRecipe& recipe);

}  // namespace Glimora::Art
