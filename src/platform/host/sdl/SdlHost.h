// The desktop host: an SDL window (an offscreen frame when none can be opened), SDL's events,
// the sound card through SDL_mixer, a real-time clock and the system's browser.
#pragma once

#include <memory>

#include "platform/core/FrameClock.h"
#include "platform/host/Host.h"
#include "platform/audio/AudioDevice.h"
#include "platform/os/AddressOpener.h"

namespace Platform {

class SdlRenderer;
struct RendererOptions;

// What the host's options ask of the SDL renderer, in a window or offscreen.
RendererOptions SdlRendererOptions(const HostOptions& options, bool window);

class SdlHost final : public Host {
public:
    explicit SdlHost(Log& log);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    bool Start(const HostOptions& options, const SpriteStore& sprites) override;
    bool PumpEvents(InputSystem& input, World& world, bool scriptedPointer) override;
    FrameClock& Clock() override { return *m_clock; }
    IRenderer* Renderer() override;
    bool DrawsEveryFrame() const override { return true; }
    bool ShowsFrames() const override;
    AudioDevice* Audio() override { return m_audio.get(); }
    IAddressOpener& AddressOpener() override { return m_opener; }
    std::optional<std::filesystem::path> DataDirectory(const std::optional<std::filesystem::path>& asked) override;
    std::optional<WindowState> Window() const override;

private:
    // An icon larger than this is not one.
    static constexpr std::uintmax_t kMaxIconBytes = 4 * 1024 * 1024;

    // The sound card, else (there is none) nothing: the world's simulated device plays.
    void OpenAudio();
    // The picture in the PNG file as the window's icon; a warning when it cannot be.
    void SetWindowIcon(const std::filesystem::path& file);
    // Between filling the screen (the frame letterboxed in it) and the window's own size.
    void ToggleFullscreen();

    Log& m_log;
    std::unique_ptr<FrameClock> m_clock;
    std::unique_ptr<SdlRenderer> m_renderer;
    std::unique_ptr<AudioDevice> m_audio;
    SystemAddressOpener m_opener;
    // Whether the window fills the screen, and the size it comes back to when it does.
    WindowState m_windowState;
};

}  // namespace Platform
