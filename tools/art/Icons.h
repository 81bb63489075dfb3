// Flat icon shapes for buttons and stage emblems, each fitting a square of side `size` at `centre`.
#pragma once

#include <string>

#include "Geometry.h"

namespace Glimora::Art {

Shape BackArrowIcon(Vec2 centre, float size);
Shape MenuIcon(Vec2 centre, float size);
Shape SpeakerIcon(Vec2 centre, float size);
Shape MusicIcon(Vec2 centre, float size);
// The icon crossed out, with a gap cut around the stroke.
Shape CrossedOut(const Shape& icon, Vec2 centre, float size);
Shape ShuffleIcon(Vec2 centre, float size);
Shape BulbIcon(Vec2 centre, float size);
Shape BookIcon(Vec2 centre, float size);
Shape CloseIcon(Vec2 centre, float size);
// A cog with eight teeth and a hole in its hub: the settings.
Shape GearIcon(Vec2 centre, float size);
Shape PlayTriangle(Vec2 centre, float size);
Shape RoundedStar(Vec2 centre, float outer, float inner, float rounding);

// Emblems of the places; `kind` names one of them, an unknown kind gives a star.
Shape PlaceIcon(const std::string& kind, Vec2 centre, float size);

}  // namespace Glimora::Art
