/*
 * Runs the game without a window: PumpEvents reports no events and lets the run go on, time comes
 * from a fixed-step clock, and a renderer exists only once Start has called the picture maker.
 */
#include "platform/host/NullHost.h"

#include "platform/audio/AudioDevice.h"
#include "platform/files/DataDirectory.h"
#include "platform/render/Renderer.h"

namespace Platform {

NullHost::NullHost(Log& log, PictureMaker pictures, IAddressOpener* opener)
    : m_log(log),
      m_pictures(std::move(pictures)),
      m_clock(std::make_unique<FixedStepClock>(1.0f / 60.0f)),
      m_loggingOpener(log),
      m_opener(opener) {}

NullHost::~NullHost() = default;

bool NullHost::Start(const HostOptions& options, const SpriteStore& sprites) {
    // Replaces the constructor's clock, so a reference taken from Clock() before Start is no
    // longer valid.
    m_clock = std::make_unique<FixedStepClock>(options.fixedStepSeconds);
    if (!m_pictures) return true;
    std::string description;
    m_renderer = m_pictures(options, sprites, m_log, description);
    if (!m_renderer) return false;
    m_log.Info(description);
    return true;
}

bool NullHost::PumpEvents(InputSystem&, World&, bool) { return true; }

std::optional<std::filesystem::path> NullHost::DataDirectory(const std::optional<std::filesystem::path>& asked) {
    return ResolveDataDirectory(asked);
}

}  // namespace Platform
