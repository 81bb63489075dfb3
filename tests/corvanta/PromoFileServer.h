// A file server on 127.0.0.1 for the cross-promotion's tests: answers paths from a table (with
// error statuses, redirects, cut-off and stalled answers), records every path asked for, and makes
// pictures.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/LocalHttpServer.h"
#include "platform/images/ImageCodec.h"
#include "platform/net/HttpClient.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tasks/TaskRunner.h"

namespace TestSupport {

class PromoFileServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool truncated = false;  // announces twice the body's length and hangs up after the body
        bool stalls = false;     // answers only once the server stops
        int delayMilliseconds = 0;
        std::string location = {};  // sent as the Location header (with a 3xx status, a redirect)
    };

    PromoFileServer() {
        m_server.server.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { Respond(req, res); });
        m_server.Start();
    }

    // The folder address the system is given, ending in a slash.
    std::string BaseUrl() const { return m_server.Url("/promo/"); }
    // path below BaseUrl(), e.g. "glimoraword/showing.json".
    void Serve(const std::string& path, Answer answer) {
        const std::lock_guard lock(m_mutex);
        m_answers["/promo/" + path] = std::move(answer);
    }
    void Serve(const std::string& path, std::string body) { Serve(path, Answer{200, std::move(body), false, false}); }
    // The decoded paths asked for, below BaseUrl(), in order.
    std::vector<std::string> Requests() const {
        const std::lock_guard lock(m_mutex);
        return m_requests;
    }
    // The request targets as they arrived on the wire.
    std::vector<std::string> Targets() const {
        const std::lock_guard lock(m_mutex);
        return m_targets;
    }

private:
    void Respond(const httplib::Request& req, httplib::Response& res) {
        Answer answer{404, "not here", false, false};
        {
            const std::lock_guard lock(m_mutex);
            const std::string prefix = "/promo/";
            m_requests.push_back(req.path.rfind(prefix, 0) == 0 ? req.path.substr(prefix.size()) : req.path);
            m_targets.push_back(req.target);
            if (const auto it = m_answers.find(req.path); it != m_answers.end()) answer = it->second;
        }
        if (answer.stalls) {
            Eventually([this] { return m_server.stopping.load(); }, std::chrono::seconds(10));
            res.set_content("too late", "text/plain");
            return;
        }
        if (answer.delayMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMilliseconds));
        res.status = answer.status;
        if (!answer.location.empty()) res.set_header("Location", answer.location);
        if (!answer.truncated) {
            res.set_content(answer.body, "application/octet-stream");
            return;
        }
        const std::string body = answer.body;
        res.set_content_provider(body.size() * 2, "application/octet-stream",
                                 [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     sink.write(body.data(), body.size());
                                     return false;
                                 });
    }

    LocalHttpServer m_server;
    mutable std::mutex m_mutex;
    std::map<std::string, Answer> m_answers;
    std::vector<std::string> m_requests;
    std::vector<std::string> m_targets;
};

// A picture of one colour.
inline Platform::ImageData Picture(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Platform::ImageData image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
    return image;
}
inline std::string Bytes(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }
inline std::string PngFile(int width, int height, std::uint8_t r = 200, std::uint8_t g = 40, std::uint8_t b = 40) {
    return Bytes(Platform::ImageCodec::EncodePng(Picture(width, height, r, g, b)));
}
inline std::string JpegFile(int width, int height, std::uint8_t r = 40, std::uint8_t g = 40, std::uint8_t b = 200) {
    return Bytes(Platform::ImageCodec::EncodeJpeg(Picture(width, height, r, g, b)));
}

// Drives a client and a runner as the frame loop does until the task ends; false when it is still
// running after the deadline.
inline bool RunFrames(Platform::HttpClient& http, Platform::TaskRunner& tasks, const Platform::TaskHandle& task,
                      std::chrono::seconds deadline = std::chrono::seconds(20)) {
    const auto giveUp = std::chrono::steady_clock::now() + deadline;
    while (task.IsRunning() && std::chrono::steady_clock::now() < giveUp) {
        http.Poll();
        tasks.Update(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !task.IsRunning();
}

}  // namespace TestSupport
