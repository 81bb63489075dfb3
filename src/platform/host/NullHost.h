// The host of runs without a screen (tests, CI, scripted runs, the soak): a fixed clock, the
// simulated sound device, no events, addresses only logged, and drawing only when it is given a
// way to make an offscreen picture.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/FrameClock.h"
#include "platform/host/Host.h"
#include "platform/os/AddressOpener.h"
#include "platform/render/Renderer.h"

namespace Platform {

class NullHost final : public Host {
public:
    // Makes the offscreen renderer and says how it draws; none, with an error line, when it
    // cannot.
    using PictureMaker = std::function<std::unique_ptr<IRenderer>(const HostOptions&, const SpriteStore&, Log&,
                                                                  std::string& description)>;

    // Without a picture maker nothing is drawn and screenshots are refused. Addresses go to the
    // given opener (a test's recorder), else they are only logged.
    explicit NullHost(Log& log, PictureMaker pictures = nullptr, IAddressOpener* opener = nullptr);
    ~NullHost() override;

    bool Start(const HostOptions& options, const SpriteStore& sprites) override;
    bool PumpEvents(InputSystem& input, World& world, bool scriptedPointer) override;
    FrameClock& Clock() override { return *m_clock; }
    IRenderer* Renderer() override { return m_renderer.get(); }
    bool DrawsEveryFrame() const override { return false; }
    bool ShowsFrames() const override { return false; }
    AudioDevice* Audio() override { return nullptr; }
    IAddressOpener& AddressOpener() override { return m_opener ? *m_opener : m_loggingOpener; }
    std::optional<std::filesystem::path> DataDirectory(const std::optional<std::filesystem::path>& asked) override;

private:
    Log& m_log;
    PictureMaker m_pictures;
    std::unique_ptr<FrameClock> m_clock;
    std::unique_ptr<IRenderer> m_renderer;
    LoggingAddressOpener m_loggingOpener;
    IAddressOpener* m_opener;
};

}  // namespace Platform
