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
    // Draws every active element of the world in hierarchy order and shows the frame, with every
    // picture it shows prepared first however long that takes (a screenshot's frame).
    virtual void DrawFrame(const World& world) = 0;
    // The frame loop's drawing: a frame whose pictures are not all prepared within the frame's
    // budget is not drawn, so that the last frame stays on screen while their preparation goes on
    // off the frame thread; false then, and the caller holds the game's time until a frame is
    // shown. A renderer that prepares nothing ahead draws at once.
    virtual bool DrawFrameWhenReady(const World& world) {
        DrawFrame(world);
        return true;
    }
    // The last drawn frame as a PNG file; false with an error line when it cannot be written.
    virtual bool SaveScreenshot(const std::filesystem::path& path) = 0;
    // The drawing area in pixels.
    virtual Vector2 OutputSize() const = 0;
};

}  // namespace Platform
