#include "platform/tasks/TaskRunner.h"

#include <algorithm>

namespace Platform {

TaskRunnerState::~TaskRunnerState() {
    // A task's locals may cancel other tasks as they go: take the list out first.
    ++m_updating;
    std::vector<std::unique_ptr<Entry>> entries = std::move(m_entries);
    for (auto& entry : entries) entry->task = Task();
}

std::uint64_t TaskRunnerState::Start(Task task) {
    if (!task.IsValid() || task.IsDone()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = m_nextId++;
    entry->task = std::move(task);
    entry->context.clock = &m_clock;
    entry->task.m_handle.promise().context = &entry->context;
    entry->context.suspended = entry->task.m_handle;
    Entry& started = *entry;
    m_entries.push_back(std::move(entry));
    const std::uint64_t id = started.id;
    ++m_updating;  // keeps the entry in the list while its first step runs
    Step(started);
    --m_updating;
    return id;
}

void TaskRunnerState::Update(float dt) {
    m_clock.frame += 1;
    m_clock.seconds += dt;
    ++m_updating;
    // Tasks started during the loop are visited too; they wait for a later frame, so they skip.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = *m_entries[i];
        if (entry.cancelled || entry.task.IsDone() || !entry.context.ready) continue;
        if (entry.context.ready(m_clock)) Step(entry);
    }
    --m_updating;
    if (m_updating == 0)
        std::erase_if(m_entries, [](const auto& entry) { return entry->cancelled || entry->task.IsDone(); });
}

void TaskRunnerState::Step(Entry& entry) {
    // Not const: libc++ 14's handle resumes only through a non-const one.
    std::coroutine_handle<> next = std::exchange(entry.context.suspended, {});
    entry.context.ready = nullptr;
    entry.running = true;
    next.resume();
    entry.running = false;
    if (entry.cancelled) {
        entry.task = Task();
        return;
    }
    if (entry.task.IsDone()) {
        Finish(entry);
        return;
    }
    if (!entry.context.IsWaiting()) {
        // Suspended on something the runner cannot see: it would never resume.
        m_log.Error("a task waited for something that is not a frame, a time, a condition or a request; it is ended");
        entry.cancelled = true;
        entry.task = Task();
    }
}

void TaskRunnerState::Finish(Entry& entry) {
    const std::exception_ptr failure = entry.task.m_handle.promise().exception;
    entry.task = Task();
    if (!failure) return;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        m_log.Error(std::string("a task failed: ") + e.what());
    } catch (...) {
        m_log.Error("a task failed with an unknown exception");
    }
}

void TaskRunnerState::Cancel(std::uint64_t id) {
    Entry* entry = Find(id);
    if (entry == nullptr || entry->cancelled) return;
    entry->cancelled = true;
    entry->context = TaskContext{&m_clock, {}, nullptr};
    // A task cancelled from inside its own step is destroyed once the step has returned. Destroying
    // one may cancel others (handles among its locals), so the list stays put meanwhile.
    ++m_updating;
    if (!entry->running) entry->task = Task();
    --m_updating;
    if (m_updating == 0)
        std::erase_if(m_entries, [](const auto& e) { return e->cancelled || e->task.IsDone(); });
}

bool TaskRunnerState::IsRunning(std::uint64_t id) const {
    const Entry* entry = Find(id);
    return entry != nullptr && !entry->cancelled && !entry->task.IsDone();
}

std::size_t TaskRunnerState::Count() const {
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const auto& entry) {
        return !entry->cancelled && !entry->task.IsDone();
    }));
}

TaskRunnerState::Entry* TaskRunnerState::Find(std::uint64_t id) const {
    for (const auto& entry : m_entries)
        if (entry->id == id) return entry.get();
    return nullptr;
}

}  // namespace Platform

