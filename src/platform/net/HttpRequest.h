// One HTTP GET handed to the client: read on the frame thread, completed there by HttpClient::Poll.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/net/HttpResponse.h"

namespace Platform {

class HttpRequest {
public:
    explicit HttpRequest(std::string url);
    // A request let go before it ends is abandoned: its transfer stops at the next chance.
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& Url() const { return m_url; }
    bool IsDone() const { return m_done; }
    // Meaningful once IsDone().
    const HttpResponse& Response() const { return m_response; }
    // Moves the response out (for the last reader); the request keeps an empty body.
    HttpResponse TakeResponse() { return std::move(m_response); }

private:
    friend class HttpClient;
    void Complete(HttpResponse response);
    const std::shared_ptr<std::atomic<bool>>& AbandonedFlag() const { return m_abandoned; }

    std::string m_url;
    bool m_done = false;
    HttpResponse m_response;
    // Shared with the worker, which may outlive this object by one transfer.
    std::shared_ptr<std::atomic<bool>> m_abandoned = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Platform
