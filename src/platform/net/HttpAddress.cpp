// Which addresses the HTTP client fetches, the same for its libcurl and its browser forms.
#include <algorithm>
#include <cctype>

#include "platform/net/HttpClient.h"

namespace Platform {

bool HttpClient::IsFetchable(std::string_view url) {
    // Both transfers read the address as a C string: an embedded zero would fetch a shorter one.
    if (url.find('\0') != std::string_view::npos) return false;
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace Platform
