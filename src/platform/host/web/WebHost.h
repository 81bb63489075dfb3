// The browser host: the page's canvas drawn with WebGL at the page's size, touch and mouse from
// the page, the animation frame's clock, sound through the browser's OpenAL, store addresses in a
// new tab, and the data directory the program mounts on the browser's database (IndexedDB).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/FrameClock.h"
#include "platform/host/Host.h"
#include "platform/os/AddressOpener.h"

namespace Platform {

class WebGlRenderer;

// The seconds between the browser's animation frames, whose times the page hands over.
class AnimationFrameClock final : public FrameClock {
public:
    // A long gap (a hidden tab, a debugger) counts as at most maxStep seconds.
    explicit AnimationFrameClock(float maxStep) : m_maxStep(maxStep) {}
    // The frame's time stamp in milliseconds, before the frame runs.
    void Mark(double milliseconds);
    float NextFrame() override { return m_elapsed; }

private:
    float m_maxStep;
    double m_last = -1.0;
    float m_elapsed = 0.0f;
};

// Addresses the allow-list passes open in a new tab, without a handle back to this page.
class BrowserAddressOpener final : public IAddressOpener {
public:
    explicit BrowserAddressOpener(Log& log) : m_log(log) {}
    bool Open(const std::string& address) override;

private:
    Log& m_log;
};

class WebHost final : public Host {
public:
    // The data directory of the page's program; it is mounted and filled before the game starts.
    static constexpr const char* kDataDirectory = "/data";

    explicit WebHost(Log& log);
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    bool Start(const HostOptions& options, const SpriteStore& sprites) override;
    bool PumpEvents(InputSystem& input, World& world, bool scriptedPointer) override;
    FrameClock& Clock() override { return m_clock; }
    IRenderer* Renderer() override;
    bool DrawsEveryFrame() const override { return true; }
    bool ShowsFrames() const override { return true; }
    AudioDevice* Audio() override { return m_audio.get(); }
    IAddressOpener& AddressOpener() override { return m_opener; }
    std::optional<std::filesystem::path> DataDirectory(const std::optional<std::filesystem::path>& asked) override;

    AnimationFrameClock& FrameClockOfPage() { return m_clock; }

    // What the page's callbacks hand over; public for them, used by nothing else.
    struct PointerEvent {
        enum class Kind { Down, Move, Up, Cancel } kind;
        float x, y;  // CSS pixels from the canvas's top-left corner
    };
    void QueuePointer(PointerEvent event) { m_pointerEvents.push_back(event); }
    void QueueKey(std::string name, bool down) { m_keys.emplace_back(std::move(name), down); }
    // The page was hidden or shown, lost or gained the focus. While it is hidden no frame runs,
    // so the world hears it at once (the game saves there), not in the next frame.
    void PageHidden(bool hidden);
    void PageFocused(bool focused);
    // The tab is closing or reloading: the run ends here.
    void PageUnloading();
    // The finger that is the pointer; others are ignored, as a desktop has one pointer.
    long& PointerTouch() { return m_pointerTouch; }

private:
    void FitCanvasToPage(World& world);
    void OpenAudio();

    Log& m_log;
    AnimationFrameClock m_clock;
    std::unique_ptr<WebGlRenderer> m_renderer;
    std::unique_ptr<AudioDevice> m_audio;
    BrowserAddressOpener m_opener;
    std::vector<PointerEvent> m_pointerEvents;
    std::vector<std::pair<std::string, bool>> m_keys;
    long m_pointerTouch = -1;
    bool m_ended = false;
    // The world and input of the last frame, for the page's events that come while no frame runs.
    World* m_world = nullptr;
    InputSystem* m_input = nullptr;
};

}  // namespace Platform
