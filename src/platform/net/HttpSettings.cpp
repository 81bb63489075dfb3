/*
 * Reads three limits over the struct's defaults; maxRedirects is not read here and stays at 5.
 */
#include "platform/net/HttpSettings.h"

#include "platform/config/Settings.h"

namespace Platform {

HttpSettings HttpSettings::FromSettings(const Settings& settings) {
    HttpSettings http;
    const double connect = settings.GetNumber("http.connect_timeout_seconds", http.connectTimeoutSeconds);
    const double total = settings.GetNumber("http.total_timeout_seconds", http.totalTimeoutSeconds);
    const long long maxBytes =
        settings.GetInt("http.max_response_bytes", static_cast<long long>(http.maxResponseBytes));
    // A NaN also fails this comparison and keeps the default; a total of -5 leaves the 30 seconds
    // in place.
    if (connect > 0.0) http.connectTimeoutSeconds = connect;
    if (total > 0.0) http.totalTimeoutSeconds = total;
    if (maxBytes > 0) http.maxResponseBytes = static_cast<std::size_t>(maxBytes);
    return http;
}

}  // namespace Platform
