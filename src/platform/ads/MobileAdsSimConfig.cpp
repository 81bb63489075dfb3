/*
 * Builds a MobileAdsSimConfig from the settings store. FromSettings starts from a
 * default-constructed config and overwrites it field by field, passing each field's current value
 * as the fallback, so the defaults are stated once, in the struct. Durations go through Seconds,
 * and the two enum choices go through functions that match a name and log one they don't know.
 */
#include "platform/ads/MobileAdsSimConfig.h"

#include <algorithm>
#include <string_view>

namespace Platform {

namespace {

constexpr std::string_view kBlock = "ads.admob_sim.";

// Key("seed") gives "ads.admob_sim.seed". Both views become strings first because two string_views
// cannot be joined with +.
std::string Key(std::string_view name) { return std::string(kBlock) + std::string(name); }

// The match is exact, case included: "Denied" is unknown, gets a warning and yields the fallback.
// An empty name stands for a missing key and yields it silently.
SimConsentOutcome ConsentOutcomeNamed(const std::string& name, SimConsentOutcome fallback, Log& log) {
    if (name == "obtained") return SimConsentOutcome::Obtained;
    if (name == "not_required") return SimConsentOutcome::NotRequired;
    if (name == "denied") return SimConsentOutcome::Denied;
    if (name == "update_error") return SimConsentOutcome::UpdateError;
    if (name == "form_error") return SimConsentOutcome::FormError;
    if (!name.empty()) log.Warning("unknown " + Key("consent_outcome") + " \"" + name + "\", keeping the default");
    return fallback;
}

SimLoadFailure LoadFailureNamed(const std::string& name, SimLoadFailure fallback, Log& log) {
    if (name == "none") return SimLoadFailure::None;
    if (name == "network") return SimLoadFailure::Network;
    if (name == "internal") return SimLoadFailure::Internal;
    if (!name.empty()) log.Warning("unknown " + Key("load_failure") + " \"" + name + "\", keeping the default");
    return fallback;
}

// Negative values become 0, so -2 for auto_close_seconds means the ad never closes itself, just as
// 0 does.
float Seconds(const Settings& settings, std::string_view name, float fallback) {
    return std::max(0.0f, static_cast<float>(settings.GetNumber(Key(name), fallback)));
}

}  // namespace

MobileAdsSimConfig MobileAdsSimConfig::FromSettings(const Settings& settings, Log& log) {
    MobileAdsSimConfig config;
    config.seed = static_cast<std::uint32_t>(settings.GetInt(Key("seed"), config.seed));
    // Kept a probability: 1.5 is read as 1.0 and -0.2 as 0.0.
    config.fillRate = std::clamp(settings.GetNumber(Key("fill_rate"), config.fillRate), 0.0, 1.0);
    config.loadLatencySeconds = Seconds(settings, "load_latency_seconds", config.loadLatencySeconds);
    config.initLatencySeconds = Seconds(settings, "init_latency_seconds", config.initLatencySeconds);
    config.consentLatencySeconds = Seconds(settings, "consent_latency_seconds", config.consentLatencySeconds);
    config.consentOutcome = ConsentOutcomeNamed(settings.GetString(Key("consent_outcome"), ""), config.consentOutcome, log);
    config.loadFailure = LoadFailureNamed(settings.GetString(Key("load_failure"), ""), config.loadFailure, log);
    config.showFailure = settings.GetBool(Key("show_failure"), config.showFailure);
    config.countdownSeconds = Seconds(settings, "countdown_seconds", config.countdownSeconds);
    config.autoCloseSeconds = Seconds(settings, "auto_close_seconds", config.autoCloseSeconds);
    config.bannerRefreshSeconds = Seconds(settings, "banner_refresh_seconds", config.bannerRefreshSeconds);
    return config;
}

}  // namespace Platform
