// Fetches one JSON document over HTTP and reads it as a record of type T, as a step of a task.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "corvanta/cross_promo/core/DownloadedFile.h"
#include "platform/net/HttpClient.h"
#include "platform/serialization/JsonRecord.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/WaitForRequest.h"

namespace Corvanta::CrossPromo {

template <class T>
class JsonDownloader {
public:
    // The client must outlive every download this starts. maxBytes, when not 0, is the largest
    // document taken in (the client's own limit otherwise).
    explicit JsonDownloader(Platform::HttpClient& http, std::size_t maxBytes = 0) : m_http(http), m_maxBytes(maxBytes) {}
    JsonDownloader(const JsonDownloader&) = delete;
    JsonDownloader& operator=(const JsonDownloader&) = delete;

    // One GET of url. result(document, false) when the answer is a JSON object; result(none, true)
    // when the request fails in any way (unreachable, an error status, too large, too slow) or the
    // text cannot be read as a T; Error() then says which.
    Platform::Task Download(std::string url, DownloadedFile<T> result) {
        m_downloading = true;
        m_error.clear();
        Platform::WaitForRequest request(m_http.Get(url, m_maxBytes));
        const Platform::HttpResponse response = co_await request;
        std::optional<T> file;
        if (response.Succeeded()) {
            T document{};
            const Platform::JsonReadResult read = Platform::FromJson(response.Text(), document);
            if (read.ok) file = std::move(document);
            else m_error = read.error;
        } else {
            m_error = response.error;
        }
        const bool err = !file.has_value();
        if (err && m_error.empty()) m_error = "unknown";
        if (result) result(std::move(file), err);
        m_downloading = false;
    }

    // True while a request is in flight.
    bool Downloading() const { return m_downloading; }
    // Why the last download failed; empty after one that succeeded.
    const std::string& Error() const { return m_error; }

private:
    Platform::HttpClient& m_http;
    std::size_t m_maxBytes;
    bool m_downloading = false;
    std::string m_error;
};

}  // namespace Corvanta::CrossPromo
