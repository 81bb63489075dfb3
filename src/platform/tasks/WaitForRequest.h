// Awaits an HTTP request in a task: the task resumes in the first update after HttpClient::Poll has
// completed the request, and the co_await yields the response.
//
//     const HttpResponse response = co_await WaitForRequest(http.Get(url));
//     if (!response.Succeeded()) log.Error(url + ": " + response.error);
#pragma once

#include <memory>

#include "platform/net/HttpRequest.h"
#include "platform/tasks/TaskAwaiters.h"

namespace Platform {

class WaitForRequest {
public:
    explicit WaitForRequest(std::shared_ptr<HttpRequest> request) : m_request(std::move(request)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle task) const {
        TaskContext& context = *task.promise().context;
        const std::uint64_t frame = context.clock->frame;
        // The awaiter, and with it the request, lives in the task's frame while it waits.
        const HttpRequest* request = m_request.get();
        context.Suspend(task, [frame, request](const TaskClock& now) {
            return now.frame > frame && (request == nullptr || request->IsDone());
        });
    }
    HttpResponse await_resume() const {
        if (!m_request) return HttpResponse(HttpResult::ConnectionError, 0, {}, "no request was made");
        // Nobody else holds the request: its body can move instead of being copied.
        return m_request.use_count() == 1 ? m_request->TakeResponse() : m_request->Response();
    }

private:
    std::shared_ptr<HttpRequest> m_request;
};

}  // namespace Platform
