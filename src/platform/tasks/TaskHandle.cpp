/*
 * Reaches the runner through a weak pointer and an id, so a handle that is empty, moved from or
 * older than its runner does nothing.
 */
#include "platform/tasks/TaskHandle.h"

#include <utility>

#include "platform/tasks/TaskRunner.h"

namespace Platform {

TaskHandle::TaskHandle(TaskHandle&& other) noexcept
    : m_runner(std::move(other.m_runner)), m_id(std::exchange(other.m_id, 0)) {}

TaskHandle& TaskHandle::operator=(TaskHandle&& other) noexcept {
    if (this != &other) {
        // Without this, the task held so far would run on with no owner.
        Cancel();
        m_runner = std::move(other.m_runner);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

bool TaskHandle::IsRunning() const {
    const auto runner = m_runner.lock();
    return runner && runner->IsRunning(m_id);
}

void TaskHandle::Cancel() {
    if (const auto runner = m_runner.lock()) runner->Cancel(m_id);
    Detach();
}

void TaskHandle::Detach() {
    m_runner.reset();
    m_id = 0;
}

}  // namespace Platform
