// Limits of the HTTP client: time-outs, the largest answer taken in, redirects followed.
#pragma once

#include <cstddef>

namespace Platform {

class Settings;

struct HttpSettings {
    double connectTimeoutSeconds = 10.0;
    double totalTimeoutSeconds = 30.0;
    std::size_t maxResponseBytes = 16u * 1024u * 1024u;
    int maxRedirects = 5;

    // The "http" block of the settings; a value that is missing, zero or negative keeps its default
    // (curl would read zero as "no limit").
    static HttpSettings FromSettings(const Settings& settings);
};

}  // namespace Platform
