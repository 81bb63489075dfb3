// Drawing a world's UI elements into a window or an offscreen frame.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Math.h"

namespace Platform {

class World;

class IRenderer {
public:
    virtual ~IRenderer() = default;
    // Draws every active element of the world in hierarchy order and shows the frame.
    virtual void DrawFrame(const World& world) = 0;
    // The last drawn frame as a PNG file; false with an error line when it cannot be written.
    virtual bool SaveScreenshot(const std::filesystem::path& path) = 0;
    // The drawing area in pixels.
    virtual Vector2 OutputSize() const = 0;
};

}  // namespace Platform
