// The HTTP client in the browser: each GET is one of the browser's own asynchronous fetches, whose
// end is picked up at the next Poll on the frame thread, the only thread there is. The browser
// follows redirects itself and lets the page read other servers only when they allow it (CORS).
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

#include "platform/net/HttpClient.h"

namespace Platform {

struct FetchTransfer {
    HttpClient* client;
    std::uint64_t id;
    std::size_t limit;
    emscripten_fetch_t* fetch = nullptr;

    static void OnSuccess(emscripten_fetch_t* fetch) { static_cast<FetchTransfer*>(fetch->userData)->End(fetch, true); }
    static void OnError(emscripten_fetch_t* fetch) { static_cast<FetchTransfer*>(fetch->userData)->End(fetch, false); }

    void End(emscripten_fetch_t* ended, bool succeeded) {
        HttpResponse response;
        const long status = static_cast<long>(ended->status);
        if (succeeded && status >= 200 && status < 400) {
            if (ended->numBytes > limit)
                response = {HttpResult::DataProcessingError, status, {},
                            "the response is larger than the limit of " + std::to_string(limit) + " bytes"};
            else
                response = {HttpResult::Success, status, std::string(ended->data, static_cast<std::size_t>(ended->numBytes)), {}};
        } else if (status >= 400) {
            response = {HttpResult::ProtocolError, status, {}, "the server answered with HTTP status " + std::to_string(status)};
        } else {
            // The browser tells a page no more than this: refused, unreachable, timed out or not
            // allowed across origins.
            response = {HttpResult::ConnectionError, status, {}, "the browser could not fetch the address"};
        }
        client->m_finished.push_back({id, std::move(response)});
        client->m_transfers.erase(id);
        emscripten_fetch_close(ended);
        delete this;
    }
};

HttpClient::HttpClient(HttpSettings settings) : m_settings(settings) {}

HttpClient::~HttpClient() {
    // Closing a fetch in flight aborts it; its callbacks do not run after.
    for (auto& [id, transfer] : m_transfers) {
        emscripten_fetch_close(transfer->fetch);
        delete transfer;
    }
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, std::size_t maxBytes) {
    auto request = std::make_shared<HttpRequest>(std::move(url));
    const std::uint64_t id = m_nextId++;
    m_inFlight.emplace(id, request);
    if (!IsFetchable(request->Url())) {
        m_refused.push_back({id, HttpResponse(HttpResult::ConnectionError, 0, {},
                                              "only http and https addresses are fetched")});
        return request;
    }
    const std::size_t limit = maxBytes == 0 ? m_settings.maxResponseBytes : std::min(maxBytes, m_settings.maxResponseBytes);
    auto* transfer = new FetchTransfer{this, id, limit};
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs =
        static_cast<unsigned long>(std::clamp(m_settings.totalTimeoutSeconds, 0.001, 86400.0) * 1000.0);
    attributes.userData = transfer;
    attributes.onsuccess = FetchTransfer::OnSuccess;
    attributes.onerror = FetchTransfer::OnError;
    m_transfers.emplace(id, transfer);
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, request->Url().c_str());
    // A fetch the browser refuses at once may have ended already.
    if (const auto it = m_transfers.find(id); it != m_transfers.end()) it->second->fetch = fetch;
    return request;
}

void HttpClient::Poll() {
    std::vector<Finished> finished = std::move(m_refused);
    m_refused.clear();
    for (auto& entry : m_finished) finished.push_back(std::move(entry));
    m_finished.clear();
    for (auto& [id, response] : finished) {
        const auto it = m_inFlight.find(id);
        if (it == m_inFlight.end()) continue;
        if (const auto request = it->second.lock()) request->Complete(std::move(response));
        m_inFlight.erase(it);
    }
    // A request let go in flight is abandoned: its transfer is stopped.
    std::erase_if(m_inFlight, [this](const auto& entry) {
        if (!entry.second.expired()) return false;
        if (const auto transfer = m_transfers.find(entry.first); transfer != m_transfers.end()) {
            emscripten_fetch_close(transfer->second->fetch);
            delete transfer->second;
            m_transfers.erase(transfer);
        }
        return true;
    });
}

}  // namespace Platform
