// What a task can wait for: the next frame, seconds of frame time, or a condition. A task always
// resumes in a later frame than the one it waited in, on the frame thread.
#pragma once

#include <functional>

#include "platform/tasks/Task.h"

namespace Platform {

// Resumes in the first runner update at or after the given frame time has passed.
struct WaitSeconds {
    double seconds = 0.0;

    explicit WaitSeconds(double seconds_) : seconds(seconds_) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle task) const {
        TaskContext& context = *task.promise().context;
        const std::uint64_t frame = context.clock->frame;
        // A hair of slack so that 60 steps of 1/60 s count as one second.
        const double due = context.clock->seconds + seconds - 1e-6;
        context.Suspend(task, [frame, due](const TaskClock& now) { return now.frame > frame && now.seconds >= due; });
    }
    void await_resume() const noexcept {}
};

// Resumes in the next runner update.
struct NextFrame : WaitSeconds {
    NextFrame() : WaitSeconds(0.0) {}
};

// Resumes in the first later update in which the condition holds (checked once per update).
struct WaitUntil {
    std::function<bool()> condition;

    explicit WaitUntil(std::function<bool()> condition_) : condition(std::move(condition_)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle task) {
        TaskContext& context = *task.promise().context;
        const std::uint64_t frame = context.clock->frame;
        context.Suspend(task, [frame, condition = std::move(condition)](const TaskClock& now) {
            return now.frame > frame && condition();
        });
    }
    void await_resume() const noexcept {}
};

}  // namespace Platform
