// A sprite loaded by the engine: a named region of a texture with its pixel size.
#pragma once

#include <memory>
#include <string>

namespace Platform {

struct Sprite {
    std::string name;
    int width = 0;   // pixel size of the region
    int height = 0;
    int textureId = -1;  // the drawing backend's texture, -1 when not uploaded
    int regionX = 0;
    int regionY = 0;
    // Pixels at the left, bottom, right and top edges that a sliced image keeps unstretched.
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }

    Sprite() = default;
    Sprite(std::string name_, int width_, int height_) : name(std::move(name_)), width(width_), height(height_) {}
};

// Sprites are loaded once and shared by every element that shows them.
using SpriteHandle = std::shared_ptr<const Sprite>;

}  // namespace Platform
