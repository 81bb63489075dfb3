// An offscreen picture for hosts without a window, drawn by SDL's software renderer.
#pragma once

#include <memory>
#include <string>

#include "platform/host/Host.h"

namespace Platform {

// The renderer for NullHost's pictures; none, with an error line, when SDL cannot give one.
std::unique_ptr<IRenderer> OpenSdlOffscreenRenderer(const HostOptions& options, const SpriteStore& sprites, Log& log,
                                                    std::string& description);

}  // namespace Platform
