// Runs resumable tasks on the frame thread: a started task runs up to its first wait at once, then
// resumes in the Update whose frame satisfies what it waits for. Update once per frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Platform {

// The runner's tasks; handles reach it weakly so that they may outlive the runner.
class TaskRunnerState {
public:
    explicit TaskRunnerState(Log& log) : m_log(log) {}
    ~TaskRunnerState();

    std::uint64_t Start(Task task);
    void Update(float dt);
    void Cancel(std::uint64_t id);
    bool IsRunning(std::uint64_t id) const;
    std::size_t Count() const;
    const TaskClock& Clock() const { return m_clock; }

private:
    struct Entry {
        std::uint64_t id;
        Task task;
        TaskContext context;
        bool running = false;    // inside a step now
        bool cancelled = false;
    };

    void Step(Entry& entry);
    void Finish(Entry& entry);
    Entry* Find(std::uint64_t id) const;

    Log& m_log;
    TaskClock m_clock;
    std::vector<std::unique_ptr<Entry>> m_entries;  // entries stay put while tasks start others
    std::uint64_t m_nextId = 1;
    int m_updating = 0;
};

class TaskRunner {
public:
    // A task that throws is ended and its exception is written to the log as an error.
    explicit TaskRunner(Log& log) : m_state(std::make_shared<TaskRunnerState>(log)) {}
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;
    // Destroys every task still waiting. Not to be destroyed from inside one of its own tasks.
    ~TaskRunner() = default;

    [[nodiscard]] TaskHandle Start(Task task) {
        const std::uint64_t id = m_state->Start(std::move(task));
        return TaskHandle(m_state, id);
    }
    // Advances the frame count and frame time, then resumes every task whose wait is over.
    void Update(float dt) { m_state->Update(dt); }
    // Tasks started and neither finished nor cancelled.
    std::size_t Count() const { return m_state->Count(); }
    const TaskClock& Clock() const { return m_state->Clock(); }

private:
    std::shared_ptr<TaskRunnerState> m_state;
};

}  // namespace Platform
