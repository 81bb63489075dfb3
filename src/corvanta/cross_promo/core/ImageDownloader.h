// Fetches one picture into the local image cache unless it is there already, as a step of a task:
// the picture is decoded, checked and encoded again before it is written, so only pictures this
// program wrote are ever cached.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Log.h"
#include "platform/images/ImageCodec.h"
#include "platform/net/HttpClient.h"
#include "platform/tasks/Task.h"

namespace Corvanta::CrossPromo {

class ImageDownloader {
public:
    // The client and the log must outlive every download this starts. The cache is a flat folder.
    ImageDownloader(Platform::HttpClient& http, std::filesystem::path cacheDirectory, Platform::Log& log,
                    std::int64_t maxPixels = Platform::ImageCodec::kDefaultMaxPixels);
    ImageDownloader(const ImageDownloader&) = delete;
    ImageDownloader& operator=(const ImageDownloader&) = delete;

    // name = the last "/" segment of filename. result(true) at once when the cache holds the name;
    // otherwise a GET of url + "/" + name, then the picture is written to the cache as PNG when the
    // lower-cased name contains "png", as JPEG otherwise, and result(true). result(false), with one
    // warning line, when the name is not a plain picture file name (nothing is fetched or written),
    // the request fails, or the answer is not a picture within the pixel limit.
    Platform::Task Download(std::string url, std::string filename, std::function<void(bool)> result);

    // True while a request is in flight.
    bool Downloading() const { return m_downloading; }
    const std::filesystem::path& CacheDirectory() const { return m_cacheDirectory; }

private:
    // Decodes, encodes and writes; the reason in error when it fails.
    bool Store(const std::string& name, const Platform::HttpResponse& response, std::string& error) const;

    Platform::HttpClient& m_http;
    std::filesystem::path m_cacheDirectory;
    Platform::Log& m_log;
    std::int64_t m_maxPixels;
    bool m_downloading = false;
};

}  // namespace Corvanta::CrossPromo
