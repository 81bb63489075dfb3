// The SDL host built as a module of its own as well, which the program loads only when it opens a
// window: a headless run then loads none of SDL's libraries (70 of them with the mixer's and the
// font engine's, which took most of its start). No SDL header here.
#pragma once

namespace Platform {

class Host;
class Log;

// The name the module's factory is found by.
inline constexpr const char* kSdlHostFactoryName = "GlimoraCreateSdlHost";
using SdlHostFactory = Host* (*)(Log& log);

}  // namespace Platform

// A new SDL host, owned by the caller; the module stays loaded for as long as the host lives.
extern "C" Platform::Host* GlimoraCreateSdlHost(Platform::Log& log);
