#include "corvanta/cross_promo/core/ImageDownloader.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "corvanta/cross_promo/core/Extensions.h"
#include "platform/files/Files.h"
#include "platform/tasks/WaitForRequest.h"

namespace Corvanta::CrossPromo {

ImageDownloader::ImageDownloader(Platform::HttpClient& http, std::filesystem::path cacheDirectory, Platform::Log& log,
                                 std::int64_t maxPixels)
    : m_http(http), m_cacheDirectory(std::move(cacheDirectory)), m_log(log), m_maxPixels(maxPixels) {}

Platform::Task ImageDownloader::Download(std::string url, std::string filename, std::function<void(bool)> result) {
    const auto report = [&result](bool success) {
        if (result) result(success);
    };
    const std::string name = Extensions::LastSplit(filename, '/');
    // The name becomes a path in the cache folder and a segment of the address: only a plain
    // picture file name may do either.
    if (!Extensions::IsPlainImageFileName(name)) {
        m_log.Warning("cross promotion: the picture name \"" + Extensions::Printable(filename) +
                      "\" is not a plain picture file name; skipped");
        report(false);
        co_return;
    }
    if (Platform::Files::Exists(m_cacheDirectory / name)) {
        report(true);
        co_return;
    }

    m_downloading = true;
    const std::string address = url + "/" + Extensions::EscapePathSegment(name);
    Platform::WaitForRequest request(m_http.Get(address));
    const Platform::HttpResponse response = co_await request;
    std::string error;
    if (!response.Succeeded()) error = response.error;
    const bool stored = error.empty() && Store(name, response, error);
    if (!stored) m_log.Warning("cross promotion: the picture " + Extensions::Printable(name) + " is not cached: " + error);
    report(stored);
    m_downloading = false;
}

bool ImageDownloader::Store(const std::string& name, const Platform::HttpResponse& response, std::string& error) const {
    const auto image = Platform::ImageCodec::Decode(response.Bytes(), &error, m_maxPixels);
    if (!image) return false;
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::vector<std::uint8_t> encoded = lower.find("png") != std::string::npos
                                                  ? Platform::ImageCodec::EncodePng(*image)
                                                  : Platform::ImageCodec::EncodeJpeg(*image);
    if (encoded.empty()) {
        error = "the picture cannot be encoded again";
        return false;
    }
    // Written to a temporary file and renamed into place: a run cut short never leaves a torn
    // picture that later runs would take as cached.
    return Platform::Files::WriteBytes(m_cacheDirectory / name, encoded, &error);
}

}  // namespace Corvanta::CrossPromo
