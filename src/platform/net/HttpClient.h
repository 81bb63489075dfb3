// HTTP GETs through libcurl on one worker thread, one transfer at a time in request order (in the
// browser through its asynchronous fetch instead: host/web/HttpClientFetch.cpp); the frame thread
// never waits for the network and sees results only when it calls Poll().
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpSettings.h"

namespace Platform {

#ifdef __EMSCRIPTEN__
struct FetchTransfer;
#endif

class HttpClient {
public:
    explicit HttpClient(HttpSettings settings = {});
    // Stops the transfer in flight and drops the queue; requests not yet done stay not done.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a GET. Only http and https addresses are fetched: anything else ends as a connection
    // error at the next Poll, without a transfer. maxBytes, when not 0, is this answer's own limit in
    // place of the settings' (it can only be lower).
    std::shared_ptr<HttpRequest> Get(std::string url, std::size_t maxBytes = 0);
    // Frame thread, once per frame: completes every request whose transfer has ended since.
    void Poll();
    // Requests handed out and not yet completed by Poll.
    std::size_t InFlightCount() const { return m_inFlight.size(); }
    const HttpSettings& Settings() const { return m_settings; }

    static bool IsFetchable(std::string_view url);

private:
    struct Job {
        std::uint64_t id;
        std::string url;
        std::size_t maxBytes;
        std::shared_ptr<std::atomic<bool>> abandoned;
    };
    struct Finished {
        std::uint64_t id;
        HttpResponse response;
    };

    const HttpSettings m_settings;
    // Frame thread only.
    std::unordered_map<std::uint64_t, std::weak_ptr<HttpRequest>> m_inFlight;
    std::vector<Finished> m_refused;
    std::uint64_t m_nextId = 1;
#ifdef __EMSCRIPTEN__
    friend struct FetchTransfer;
    // The browser's transfers in flight, by id; each ends into m_finished.
    std::unordered_map<std::uint64_t, FetchTransfer*> m_transfers;
    std::vector<Finished> m_finished;
#else
    void WorkerLoop();

    // Shared with the worker.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::vector<Finished> m_finished;
    bool m_stop = false;
    std::atomic<bool> m_stopping{false};  // read by the transfer's progress callback
    std::thread m_worker;
#endif
};

}  // namespace Platform
