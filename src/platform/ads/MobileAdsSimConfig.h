// How the simulated mobile ads service behaves: fill, latency, failures and the consent answer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/config/Settings.h"

namespace Platform {

// What the simulated user and service answer in the consent step.
enum class SimConsentOutcome {
    Obtained,     // the form is shown and consent is given
    NotRequired,  // no form is needed; ads may be requested
    Denied,       // the form is answered without consent: ads may not be requested
    UpdateError,  // the consent information update fails
    FormError,    // the form fails to load
};

// Failures every ad load meets regardless of the fill rate.
enum class SimLoadFailure { None, Network, Internal };

struct MobileAdsSimConfig {
    std::uint32_t seed = 1;            // the no-fill draws repeat run after run
    double fillRate = 1.0;             // chance that a load brings an ad
    float loadLatencySeconds = 0.5f;   // frame time from a load request to its result
    float initLatencySeconds = 0.2f;   // frame time from Initialize to its completion
    float consentLatencySeconds = 0.1f;
    SimConsentOutcome consentOutcome = SimConsentOutcome::Obtained;
    SimLoadFailure loadFailure = SimLoadFailure::None;
    bool showFailure = false;          // full-screen ads fail to open
    float countdownSeconds = 5.0f;     // length of a shown ad; a rewarded ad pays at its end
    float autoCloseSeconds = 0.0f;     // a shown ad closes itself after this long; 0: only the close control
    float bannerRefreshSeconds = 60.0f;  // a loaded banner loads its next ad after this long; 0: never

    // Reads the "ads.admob_sim" block; a missing key keeps the default above, an unknown name is
    // one warning line and keeps it too.
    static MobileAdsSimConfig FromSettings(const Settings& settings, Log& log);
};

}  // namespace Platform
