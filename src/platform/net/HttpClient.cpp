/*
 * Runs HTTP GETs one after another on a worker thread. Get gives a request an id and queues a job
 * with its address; the worker performs the transfer and files the answer under that id; Poll
 * matches answers to requests and completes them. The worker never touches a request object, only
 * the job and the abandoned flag in it. The mutex guards the queue, the finished list and the stop
 * flag, while the bookkeeping of requests has no lock, so Get and Poll belong on the same thread.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

namespace Platform {

namespace {

constexpr const char* kAllowedProtocols = "http,https";

// What the curl callbacks share during one transfer. The two flags are borrowed and must outlive
// it.
struct TransferState {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    const std::atomic<bool>* abandoned = nullptr;
    const std::atomic<bool>* stopping = nullptr;
};

std::size_t OnBodyData(char* data, std::size_t size, std::size_t count, void* user) {
    auto& state = *static_cast<TransferState*>(user);
    const std::size_t length = size * count;
    // The body never exceeds the limit, so the subtraction cannot wrap, whereas adding the lengths
    // could. With a limit of 1000 and 900 bytes held, a chunk of 100 is taken and one of 101
    // refused.
    if (length > state.limit - state.body.size()) {
        state.tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    state.body.append(data, length);
    return length;
}

// curl calls this repeatedly during a transfer, also while no data arrives, and a nonzero result
// aborts it. Relaxed loads suffice because the flags only say stop and publish no other data.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& state = *static_cast<TransferState*>(user);
    const bool stop = state.stopping->load(std::memory_order_relaxed) || state.abandoned->load(std::memory_order_relaxed);
    return stop ? 1 : 0;
}

std::string TooLargeText(std::size_t limit) {
    return "the response is larger than the limit of " + std::to_string(limit) + " bytes";
}

HttpResponse Classify(CURLcode code, long status, TransferState& state, const char* curlText) {
    // curl's own message for this transfer is more specific than the general text for the code,
    // but it may be empty.
    const std::string text = curlText[0] != '\0' ? curlText : curl_easy_strerror(code);
    switch (code) {
        case CURLE_OK:
            return {HttpResult::Success, status, std::move(state.body), {}};
        case CURLE_HTTP_RETURNED_ERROR:
            return {HttpResult::ProtocolError, status, {}, "the server answered with HTTP status " + std::to_string(status)};
        case CURLE_TOO_MANY_REDIRECTS:
            return {HttpResult::ProtocolError, status, {}, text};
        case CURLE_FILESIZE_EXCEEDED:
            return {HttpResult::DataProcessingError, status, {}, TooLargeText(state.limit)};
        case CURLE_WRITE_ERROR:
            // A write error has several causes; tooLarge tells whether OnBodyData refused the
            // chunk for its size.
            return {HttpResult::DataProcessingError, status, {}, state.tooLarge ? TooLargeText(state.limit) : text};
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_OUT_OF_MEMORY:
            return {HttpResult::DataProcessingError, status, {}, text};
        // Reached when OnProgress asks for a stop, for an abandoned request and a closing client
        // alike.
        case CURLE_ABORTED_BY_CALLBACK:
            return {HttpResult::ConnectionError, status, {}, "the request was abandoned"};
        default:
            return {HttpResult::ConnectionError, status, {}, text};
    }
}

// The lower bound matters because curl reads a timeout of 0 as its default, not as no time at all.
// So 0 becomes 1 ms and 2.5 becomes 2500; the upper bound, 86400000 ms, still fits a 32-bit long.
long Milliseconds(double seconds) { return static_cast<long>(std::clamp(seconds, 0.001, 86400.0) * 1000.0); }

// One blocking GET on the worker's handle, taking in at most maxBytes.
HttpResponse Transfer(CURL* curl, const std::string& url, const HttpSettings& settings, std::size_t maxBytes,
                      const std::atomic<bool>& abandoned, const std::atomic<bool>& stopping) {
    TransferState state;
    state.limit = maxBytes;
    state.abandoned = &abandoned;
    state.stopping = &stopping;
    char errorText[CURL_ERROR_SIZE] = {};

    // Clears the options of the previous transfer, whose pointers to local variables are now dead,
    // but keeps open connections for reuse.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    // Redirects are held to the same protocols, so a server cannot send the client on to a file
    // address.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(settings.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(settings.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Milliseconds(settings.totalTimeoutSeconds));
    // An announced length over the limit is refused before the body arrives; an unannounced one
    // is cut off by the write callback.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    // Error statuses end the transfer at once instead of reading an error page.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Signals cannot reach a worker thread safely.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBodyData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);

    const CURLcode code = curl_easy_perform(curl);
    // Stays 0 when no response came, as after a failed connection.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return Classify(code, status, state, errorText);
}

}  // namespace

HttpClient::HttpClient(HttpSettings settings) : m_settings(settings) {
    // Reference-counted by libcurl; done before the worker exists, as libcurl asks.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Started last, when every member the worker reads is ready.
    m_worker = std::thread([this] { WorkerLoop(); });
}

HttpClient::~HttpClient() {
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        m_stop = true;
        m_jobs.clear();
    }
    // Lets OnProgress end a running transfer; without it the join below could last until the
    // transfer's timeout. The join must come before the curl cleanup, as the worker still uses its
    // handle.
    m_stopping.store(true, std::memory_order_relaxed);
    m_wake.notify_all();
    m_worker.join();
    curl_global_cleanup();
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, std::size_t maxBytes) {
    auto request = std::make_shared<HttpRequest>(std::move(url));
    const std::uint64_t id = m_nextId++;
    // Held weakly, so the client does not keep alive a request its caller has let go.
    m_inFlight.emplace(id, request);
    if (!IsFetchable(request->Url())) {
        // Kept for the next Poll, so a refused request also comes back not yet done, like any
        // other.
        m_refused.push_back({id, HttpResponse(HttpResult::ConnectionError, 0, {},
                                              "only http and https addresses are fetched")});
        return request;
    }
    {
        const std::lock_guard lock(m_mutex);
        // With a settings limit of 1000, a maxBytes of 0 gives 1000, 500 gives 500 and 5000 gives
        // 1000.
        const std::size_t limit = maxBytes == 0 ? m_settings.maxResponseBytes : std::min(maxBytes, m_settings.maxResponseBytes);
        m_jobs.push_back({id, request->Url(), limit, request->AbandonedFlag()});
    }
    m_wake.notify_one();
    return request;
}

void HttpClient::Poll() {
    std::vector<Finished> finished = std::move(m_refused);
    m_refused.clear();
    {
        // Answers are only moved out under the lock, so the worker is not held up while requests
        // are completed.
        const std::lock_guard lock(m_mutex);
        for (auto& entry : m_finished) finished.push_back(std::move(entry));
        m_finished.clear();
    }
    for (auto& [id, response] : finished) {
        const auto it = m_inFlight.find(id);
        if (it == m_inFlight.end()) continue;
        // The lock fails when the caller has dropped the request; the answer is then discarded.
        if (const auto request = it->second.lock()) request->Complete(std::move(response));
        m_inFlight.erase(it);
    }
    // Requests let go while queued are never answered by the worker; forget them here.
    std::erase_if(m_inFlight, [](const auto& entry) { return entry.second.expired(); });
}

void HttpClient::WorkerLoop() {
    // The handle may be null; the loop still runs and answers each job with an error, so requests
    // do not wait forever.
    CURL* curl = curl_easy_init();
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        // Stopping comes before any work left in the queue.
        if (m_stop) break;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        if (job.abandoned->load(std::memory_order_relaxed)) continue;
        // Released for the transfer, so Get and Poll never wait for the network.
        lock.unlock();
        HttpResponse response = curl != nullptr
            ? Transfer(curl, job.url, m_settings, job.maxBytes, *job.abandoned, m_stopping)
            : HttpResponse(HttpResult::ConnectionError, 0, {}, "the HTTP library could not be started");
        // Needed both for the finished list and for the next wait, which expects the lock to be
        // held.
        lock.lock();
        m_finished.push_back({job.id, std::move(response)});
    }
    lock.unlock();
    if (curl != nullptr) curl_easy_cleanup(curl);
}

}  // namespace Platform
