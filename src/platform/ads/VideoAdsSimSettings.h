// How the simulated video-ad service behaves: fill, latencies, failures, the video's length and
// what the simulated viewer does. Read from the settings block "ads.video_sim".
#pragma once

#include <cstdint>

#include "platform/config/Settings.h"

namespace Platform {

struct VideoAdsSimSettings {
    // Seeds the service's draws (fill, show failures), so a headless run repeats itself.
    std::uint32_t seed = 1;
    // Chance, 0 to 1, that a load request is filled with an ad; otherwise it fails with NoFill.
    double fillRate = 1.0;
    // Frame seconds from a request to its report.
    double initLatencySeconds = 0.2;
    double loadLatencySeconds = 0.5;
    // Failure modes: initialisation always fails; a share of shows fails to start.
    bool initFails = false;
    double showFailureRate = 0.0;
    // The video plays this long; its skip control appears after skippableAfterSeconds.
    double videoSeconds = 5.0;
    double skippableAfterSeconds = 2.0;
    // The simulated viewer skips as soon as the skip control appears; otherwise the video is
    // watched to the end unless someone taps the control.
    bool viewerSkips = false;
    // Reports are delivered from the service's own thread, as a phone's service does; false
    // delivers them on the frame thread.
    bool callbacksOnWorkerThread = true;

    VideoAdsSimSettings() = default;

    // Values under path ("ads.video_sim"); a missing key keeps its default here.
    static VideoAdsSimSettings FromSettings(const Settings& settings, const std::string& path = "ads.video_sim");
};

}  // namespace Platform
