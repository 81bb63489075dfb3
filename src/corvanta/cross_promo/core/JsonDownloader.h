// Fetches one JSON document over HTTP and reads it as a record of type T, as a step of a task.
#pragma once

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
    // The client must outlive every download this starts.
    explicit JsonDownloader(Platform::HttpClient& http) : m_http(http) {}
    JsonDownloader(const JsonDownloader&) = delete;
    JsonDownloader& operator=(const JsonDownloader&) = delete;

    // One GET of url. result(document, false) when the answer is a JSON object; result(none, true)
    // when the request fails in any way (unreachable, an error status, too large, too slow) or the
    // text cannot be read as a T.
    Platform::Task Download(std::string url, DownloadedFile<T> result) {
        m_downloading = true;
        Platform::WaitForRequest request(m_http.Get(url));
        const Platform::HttpResponse response = co_await request;
        std::optional<T> file;
        if (response.Succeeded()) {
            T document{};
            if (Platform::FromJson(response.Text(), document).ok) file = std::move(document);
        }
        const bool err = !file.has_value();
        if (result) result(std::move(file), err);
        m_downloading = false;
    }

    // True while a request is in flight.
    bool Downloading() const { return m_downloading; }

private:
    Platform::HttpClient& m_http;
    bool m_downloading = false;
};

}  // namespace Corvanta::CrossPromo
