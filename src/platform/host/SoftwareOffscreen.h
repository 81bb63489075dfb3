// An offscreen picture for hosts without a window, drawn by the built-in renderer: no windowing
// or graphics library is opened.
#pragma once

#include <memory>
#include <string>

#include "platform/host/Host.h"

namespace Platform {

// The renderer for NullHost's pictures; none, with an error line, when its fonts cannot be read.
std::unique_ptr<IRenderer> OpenSoftwareOffscreenRenderer(const HostOptions& options, const SpriteStore& sprites,
                                                         Log& log, std::string& description);

}  // namespace Platform
