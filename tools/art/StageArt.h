// The pictures of each stage and level of the content: puzzle and ending backgrounds, stage
// selection pictures, emblems, and level pictures.
#pragma once

#include <vector>

#include "Content.h"
#include "Fonts.h"
#include "SceneArt.h"
#include "SpriteJobs.h"

namespace Glimora::Art {

// How a stage is pictured; stages the art does not know get a look picked from their id.
struct PlaceLook {
    SceneRecipe scene;
    const char* emblem;  // a PlaceIcon kind, or nullptr for the stage name's initial
    Rgba accent;
    // Each level's puzzle background shows the level's own place (bg "<stage>_<level>") rather
    // than one background for the whole stage.
    bool levelBackgrounds = false;
};

PlaceLook LookOfStage(const std::string& stageId);
// A level's scene: what the art knows of its place; for a level it does not know, the stage's
// place at another time of day, or what the level's name suggests.
SceneRecipe SceneOfLevel(const PlaceLook& stage, const LevelInfo& level, int index);
// Whether the art knows what the level's own place looks like.
bool KnowsLevel(const std::string& levelId);

std::vector<SpriteJob> StageJobs(const ContentInfo& content, const FontSet& fonts);

// Every level picture in a grid, in content order, each with its level's name under it: the
// whole set at a glance, to judge whether each picture shows its place and differs from the rest.
Canvas LevelContactSheet(const ContentInfo& content, const FontSet& fonts);

}  // namespace Glimora::Art
