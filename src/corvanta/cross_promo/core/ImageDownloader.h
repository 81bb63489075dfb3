// Brings one picture of the catalogue onto the shelf of decoded pictures, as a step of a task: from
// the local picture cache when it is there, otherwise fetched and cached. Decoding, checking,
// scaling and file work run on a worker thread of their own, so no frame waits for a picture; only
// pictures that decode within the limits are ever cached or shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "corvanta/cross_promo/core/PictureCache.h"
#include "corvanta/cross_promo/core/PictureShelf.h"
#include "platform/core/Log.h"
#include "platform/images/ImageCodec.h"
#include "platform/net/HttpClient.h"
#include "platform/tasks/BackgroundWorker.h"
#include "platform/tasks/Task.h"

namespace Corvanta::CrossPromo {

struct PictureLimits {
    static constexpr int kDefaultMaxShownSide = 1024;

    std::int64_t maxPixels = Platform::ImageCodec::kDefaultMaxPixels;
    // No element of the cross-promotion is drawn larger: bigger pictures are scaled down to it as
    // they are decoded, and only the scaled pixels are kept.
    int maxShownSide = kDefaultMaxShownSide;
};

class ImageDownloader {
public:
    // The client, the worker, the shelf and the log must outlive every download this starts; the
    // worker does the picture work of this downloader and whatever else its owner gives it.
    ImageDownloader(Platform::HttpClient& http, std::shared_ptr<PictureCache> cache, Platform::BackgroundWorker& worker,
                    PictureShelf& shelf, Platform::Log& log, PictureLimits limits = {});
    // The cache folder with the default limits, nothing looked for elsewhere.
    ImageDownloader(Platform::HttpClient& http, const std::filesystem::path& cacheDirectory,
                    Platform::BackgroundWorker& worker, PictureShelf& shelf, Platform::Log& log, PictureLimits limits = {});
    ImageDownloader(const ImageDownloader&) = delete;
    ImageDownloader& operator=(const ImageDownloader&) = delete;

    // name = the last "/" segment of filename. result(true) once the picture is on the shelf:
    // at once when it is there already, without a request when the cache holds it, otherwise after
    // a GET of url + "/" + name. A fetched picture is cached as it came when its format is the one
    // its name says (PNG when the lower-cased name contains "png", JPEG otherwise), else encoded
    // again in that format; one the cache cannot take is shown all the same, with one line saying
    // why it is not kept. A cached file that does not decode is dropped and fetched again.
    // result(false), with one warning line, when the name is not a plain picture file name (nothing
    // is fetched or written), the request fails, or the answer is not a picture within the limits.
    Platform::Task Download(std::string url, std::string filename, std::function<void(bool)> result);

    // True while a download is under way.
    bool Downloading() const { return m_downloading; }
    const std::filesystem::path& CacheDirectory() const { return m_cache->Folder(); }
    // Pictures taken over from where an earlier version cached them, so far.
    std::size_t MovedIntoCache() const { return m_moved; }

private:
    Platform::HttpClient& m_http;
    std::shared_ptr<PictureCache> m_cache;  // shared with the worker's jobs
    Platform::BackgroundWorker& m_worker;
    PictureShelf& m_shelf;
    Platform::Log& m_log;
    PictureLimits m_limits;
    bool m_downloading = false;
    std::size_t m_moved = 0;
};

}  // namespace Corvanta::CrossPromo
