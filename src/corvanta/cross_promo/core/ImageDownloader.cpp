#include "corvanta/cross_promo/core/ImageDownloader.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include "corvanta/cross_promo/core/Extensions.h"
#include "platform/tasks/WaitForJob.h"
#include "platform/tasks/WaitForRequest.h"

namespace Corvanta::CrossPromo {

namespace {

// What the worker made of a picture, for the frame thread to take once the job has finished.
struct PreparedPicture {
    std::optional<Platform::ImageData> picture;  // scaled to the shown size
    std::string problem;                         // why there is no picture
    std::string notCached;                       // why a picture that shows is not kept
    bool moved = false;                          // taken over from an earlier version's place
};

bool NameSaysPng(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("png") != std::string::npos;
}

// Worker thread: the cached picture, or nothing (and a damaged file dropped).
PreparedPicture LoadCached(PictureCache& cache, const std::string& name, const PictureLimits& limits) {
    PreparedPicture prepared;
    const auto bytes = cache.Read(name, prepared.moved, prepared.problem);
    if (!bytes) return prepared;
    auto image = Platform::ImageCodec::Decode(*bytes, &prepared.problem, limits.maxPixels);
    if (!image) {
        cache.Drop(name);
        return prepared;
    }
    prepared.picture = Platform::ImageCodec::FitWithin(std::move(*image), limits.maxShownSide);
    return prepared;
}

// Worker thread: decodes the answer, caches it and scales it for showing.
PreparedPicture PrepareDownloaded(PictureCache& cache, const std::string& name, const std::string& body,
                                  const PictureLimits& limits) {
    PreparedPicture prepared;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    auto image = Platform::ImageCodec::Decode(bytes, &prepared.problem, limits.maxPixels);
    if (!image) return prepared;
    // A picture that decoded is stored as it came; only one whose format its name belies is
    // encoded again, so that a cached name.png always holds a PNG.
    const bool png = NameSaysPng(name);
    std::vector<std::uint8_t> stored;
    if (png ? Platform::ImageCodec::IsPng(bytes) : Platform::ImageCodec::IsJpeg(bytes))
        stored.assign(bytes.begin(), bytes.end());
    else
        stored = png ? Platform::ImageCodec::EncodePng(*image) : Platform::ImageCodec::EncodeJpeg(*image);
    if (stored.empty()) prepared.notCached = "the picture cannot be encoded again";
    else if (!cache.Store(name, stored, prepared.notCached) && prepared.notCached.empty()) prepared.notCached = "unknown";
    prepared.picture = Platform::ImageCodec::FitWithin(std::move(*image), limits.maxShownSide);
    return prepared;
}

}  // namespace

ImageDownloader::ImageDownloader(Platform::HttpClient& http, std::shared_ptr<PictureCache> cache,
                                 Platform::BackgroundWorker& worker, PictureShelf& shelf, Platform::Log& log,
                                 PictureLimits limits)
    : m_http(http), m_cache(std::move(cache)), m_worker(worker), m_shelf(shelf), m_log(log), m_limits(limits) {}

ImageDownloader::ImageDownloader(Platform::HttpClient& http, const std::filesystem::path& cacheDirectory,
                                 Platform::BackgroundWorker& worker, PictureShelf& shelf, Platform::Log& log,
                                 PictureLimits limits)
    : ImageDownloader(http, std::make_shared<PictureCache>(cacheDirectory, PictureCacheLimits{}), worker, shelf, log,
                      limits) {}

Platform::Task ImageDownloader::Download(std::string url, std::string filename, std::function<void(bool)> result) {
    const auto report = [this, &result](bool success) {
        m_downloading = false;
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
    if (m_shelf.Has(name)) {
        report(true);
        co_return;
    }
    m_downloading = true;

    const auto cached = std::make_shared<PreparedPicture>();
    Platform::WaitForJob lookUp(m_worker.Run([cache = m_cache, name, cached, limits = m_limits] {
        *cached = LoadCached(*cache, name, limits);
    }));
    co_await lookUp;
    if (cached->moved) ++m_moved;
    if (cached->picture) {
        m_shelf.Put(name, Platform::MakeTexture(std::move(*cached->picture)));
        report(true);
        co_return;
    }
    if (!cached->problem.empty())
        m_log.Warning("cross promotion: the cached picture " + Extensions::Printable(name) + " is damaged (" +
                      cached->problem + "); it is fetched again");

    const std::string address = url + "/" + Extensions::EscapePathSegment(name);
    Platform::WaitForRequest request(m_http.Get(address));
    Platform::HttpResponse response = co_await request;
    if (!response.Succeeded()) {
        m_log.Warning("cross promotion: the picture " + Extensions::Printable(name) + " is not cached: " + response.error);
        report(false);
        co_return;
    }

    const auto prepared = std::make_shared<PreparedPicture>();
    Platform::WaitForJob decode(m_worker.Run([cache = m_cache, name, body = std::move(response.body), prepared,
                                              limits = m_limits] { *prepared = PrepareDownloaded(*cache, name, body, limits); }));
    co_await decode;
    if (!prepared->picture) {
        m_log.Warning("cross promotion: the picture " + Extensions::Printable(name) + " is not cached: " + prepared->problem);
        report(false);
        co_return;
    }
    if (!prepared->notCached.empty())
        m_log.Warning("cross promotion: the picture " + Extensions::Printable(name) + " shows but is not cached: " +
                      prepared->notCached);
    m_shelf.Put(name, Platform::MakeTexture(std::move(*prepared->picture)));
    report(true);
}

}  // namespace Corvanta::CrossPromo
