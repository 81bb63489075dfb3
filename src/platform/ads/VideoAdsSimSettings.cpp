/*
 * Builds the ad simulation's settings from a configuration block: each value is looked up under
 * the given path plus its own key, with rates and durations forced into range before they are
 * stored.
 */
#include "platform/ads/VideoAdsSimSettings.h"

#include <algorithm>

namespace Platform {

VideoAdsSimSettings VideoAdsSimSettings::FromSettings(const Settings& settings, const std::string& path) {
    const auto key = [&path](const char* name) { return path + "." + name; };
    // A rate outside 0 to 1 is pulled to the nearer end, so 1.5 becomes 1.0 and -0.2 becomes 0.0.
    const auto share = [](double value) { return std::clamp(value, 0.0, 1.0); };
    const auto seconds = [](double value) { return std::max(value, 0.0); };
    // Starts with the header's defaults; passing each field as its own fallback keeps those
    // defaults in one place.
    VideoAdsSimSettings sim;
    sim.seed = static_cast<std::uint32_t>(settings.GetInt(key("seed"), sim.seed));
    sim.fillRate = share(settings.GetNumber(key("fill_rate"), sim.fillRate));
    sim.initLatencySeconds = seconds(settings.GetNumber(key("init_latency_seconds"), sim.initLatencySeconds));
    sim.loadLatencySeconds = seconds(settings.GetNumber(key("load_latency_seconds"), sim.loadLatencySeconds));
    sim.initFails = settings.GetBool(key("init_fails"), sim.initFails);
    sim.showFailureRate = share(settings.GetNumber(key("show_failure_rate"), sim.showFailureRate));
    sim.videoSeconds = seconds(settings.GetNumber(key("video_seconds"), sim.videoSeconds));
    sim.skippableAfterSeconds = seconds(settings.GetNumber(key("skippable_after_seconds"), sim.skippableAfterSeconds));
    sim.viewerSkips = settings.GetBool(key("viewer_skips"), sim.viewerSkips);
    sim.callbacksOnWorkerThread = settings.GetBool(key("callbacks_on_worker_thread"), sim.callbacksOnWorkerThread);
    return sim;
}

}  // namespace Platform
