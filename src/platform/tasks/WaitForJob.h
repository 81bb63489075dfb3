// Awaits a background job in a task: the task resumes in the first update after the job has
// finished, never in the frame it began waiting in, and never blocks a frame.
//
//     auto result = std::make_shared<Decoded>();
//     co_await WaitForJob(worker.Run([result, bytes] { *result = Decode(bytes); }));
#pragma once

#include <memory>

#include "platform/tasks/BackgroundWorker.h"
#include "platform/tasks/Task.h"

namespace Platform {

class WaitForJob {
public:
    explicit WaitForJob(std::shared_ptr<const BackgroundJob> job) : m_job(std::move(job)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle task) const {
        TaskContext& context = *task.promise().context;
        const std::uint64_t frame = context.clock->frame;
        // The awaiter, and with it the job, lives in the task's frame while it waits.
        const BackgroundJob* job = m_job.get();
        context.Suspend(task, [frame, job](const TaskClock& now) {
            return now.frame > frame && (job == nullptr || job->IsFinished());
        });
    }
    // True when the job ran to its end (false only for a job that was never made).
    bool await_resume() const noexcept { return m_job != nullptr; }

private:
    std::shared_ptr<const BackgroundJob> m_job;
};

}  // namespace Platform
