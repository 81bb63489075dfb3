// What the game needs from the machine it runs on, in a handful of calls: start and end, the
// events of a frame, the frame clock, a picture, a sound device, the outside world's addresses
// and a place for the player's data. A new platform (a browser, a phone) is a new host.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Log.h"

namespace Platform {

class AudioDevice;
class FrameClock;
class IAddressOpener;
class IRenderer;
class InputSystem;
class SpriteStore;
class World;

// A desktop window's size and whether it fills the screen, kept from one run to the next.
struct WindowState {
    int width = 0;  // the window's size when it does not fill the screen
    int height = 0;
    bool fullscreen = false;
};

// What the program asks of a host; the values have been checked against their ranges.
struct HostOptions {
    int width = 540;  // the frame's size; a window of another size shows it letterboxed
    int height = 960;
    WindowState window;  // a window's own size (0: the frame's) and whether it fills the screen
    std::filesystem::path icon;  // a PNG for the window's icon; none when empty
    bool vsync = true;
    std::filesystem::path fontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path fontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    float fixedStepSeconds = 1.0f / 60.0f;  // the clock of a host without real time
    double targetFps = 60.0;                // the clock of a host with real time
    float maxStepSeconds = 0.1f;
};

class Host {
public:
    virtual ~Host() = default;

    // Opens what the host has: a window and its renderer, a sound device, and says in one line
    // how it draws. False, with an error line, when the game cannot run on it at all. The
    // sprites are what the renderer draws from.
    virtual bool Start(const HostOptions& options, const SpriteStore& sprites) = 0;
    // The events since the last frame, handed to the input system and to the world (focus, pause,
    // resume). A scripted run plays its own pointer, so the real one is then left out. False
    // once the host ends the run: the window closed, the system ending the app.
    virtual bool PumpEvents(InputSystem& input, World& world, bool scriptedPointer) = 0;
    virtual FrameClock& Clock() = 0;
    // What draws the frames; none when the host cannot draw.
    virtual IRenderer* Renderer() = 0;
    // Whether every frame is drawn and shown (a window) or only a frame a picture is asked of.
    virtual bool DrawsEveryFrame() const = 0;
    // Whether the frames drawn are shown on a screen (a window), not only kept for pictures.
    virtual bool ShowsFrames() const = 0;
    // The sound device; none leaves the world's simulated one playing.
    virtual AudioDevice* Audio() = 0;
    // Where store and web addresses go.
    virtual IAddressOpener& AddressOpener() = 0;
    // Where the player's data is kept: the one asked for, else the platform's own place; none
    // when there is no such place.
    virtual std::optional<std::filesystem::path> DataDirectory(const std::optional<std::filesystem::path>& asked) = 0;
    // The window as the player left it, to open it so next time; none for a host without one.
    virtual std::optional<WindowState> Window() const { return std::nullopt; }
};

}  // namespace Platform
