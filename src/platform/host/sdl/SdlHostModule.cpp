/*
 * Builds the SDL host for callers that look it up by name.
 */
#include "platform/host/sdl/SdlHostModule.h"

#include "platform/host/sdl/SdlHost.h"

// C linkage keeps the symbol equal to kSdlHostFactoryName.
extern "C" Platform::Host* GlimoraCreateSdlHost(Platform::Log& log) { return new Platform::SdlHost(log); }
