// What a running task waits for: shared by a task the runner started and every task it awaits, so
// the runner resumes the innermost one when its condition holds.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/tasks/Coroutine.h"

namespace Platform {

// The runner's frame count and frame time; a condition reads them to decide when to resume.
struct TaskClock {
    std::uint64_t frame = 0;
    double seconds = 0.0;
};

using TaskWaitCondition = std::function<bool(const TaskClock&)>;

struct TaskContext {
    const TaskClock* clock = nullptr;
    std::coroutine_handle<> suspended;
    TaskWaitCondition ready;

    void Suspend(std::coroutine_handle<> coroutine, TaskWaitCondition condition) {
        suspended = coroutine;
        ready = std::move(condition);
    }
    bool IsWaiting() const { return static_cast<bool>(suspended); }
};

}  // namespace Platform
