// Facts about the build's target platform.
#pragma once

namespace Platform {

#if defined(__ANDROID__)
inline constexpr bool kIsAndroid = true;
#else
inline constexpr bool kIsAndroid = false;
#endif

}  // namespace Platform
