// The owner's hold on a started task: letting go of it (or Cancel) ends the task where it waits.
#pragma once

#include <cstdint>
#include <memory>

namespace Platform {

class TaskRunnerState;

class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(std::weak_ptr<TaskRunnerState> runner, std::uint64_t id) : m_runner(std::move(runner)), m_id(id) {}
    TaskHandle(TaskHandle&& other) noexcept;
    TaskHandle& operator=(TaskHandle&& other) noexcept;
    TaskHandle(const TaskHandle&) = delete;
    TaskHandle& operator=(const TaskHandle&) = delete;
    ~TaskHandle() { Cancel(); }

    // True while the task has neither finished nor been cancelled (and its runner exists).
    bool IsRunning() const;
    // Destroys the task: it never resumes. A task that cancels itself ends when its step returns.
    void Cancel();
    // Lets the task run to its end without an owner.
    void Detach();

private:
    std::weak_ptr<TaskRunnerState> m_runner;
    std::uint64_t m_id = 0;
};

}  // namespace Platform
