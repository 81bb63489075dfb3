// A real HTTP server on 127.0.0.1 for the HTTP client's tests: routes are added, then Start()
// binds a free port and serves from a thread until the object goes away.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/net/HttpClient.h"

namespace TestSupport {

// Waits for a condition another thread makes true, with the same kind of deadline.
inline bool Eventually(const std::function<bool()>& condition, std::chrono::seconds deadline = std::chrono::seconds(20)) {
    const auto giveUp = std::chrono::steady_clock::now() + deadline;
    while (!condition() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return condition();
}

class LocalHttpServer {
public:
    ~LocalHttpServer() {
        stopping = true;
        if (m_thread.joinable()) {
            // A stop that comes before the server runs would be lost, and the join would hang.
            Eventually([this] { return server.is_running(); }, std::chrono::seconds(5));
            server.stop();
            m_thread.join();
        }
    }

    void Start() {
        port = server.bind_to_any_port("127.0.0.1");
        // bind_to_any_port already listens: connections wait in the backlog until the thread serves.
        m_thread = std::thread([this] { server.listen_after_bind(); });
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    int port = 0;
    std::atomic<bool> stopping{false};  // long handlers give up when set

private:
    std::thread m_thread;
};

// Polls until the request is done, as the frame loop would; gives up after a generous deadline so a
// fault shows as a failure rather than a hang.
inline bool PollUntilDone(Platform::HttpClient& http, const Platform::HttpRequest& request,
                          std::chrono::seconds deadline = std::chrono::seconds(20)) {
    const auto giveUp = std::chrono::steady_clock::now() + deadline;
    while (!request.IsDone() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        http.Poll();
    }
    return request.IsDone();
}

}  // namespace TestSupport
