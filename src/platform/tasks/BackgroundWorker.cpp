/*
 * Passes work from callers to one thread through a deque guarded by m_mutex, or runs it inside Run
 * in a build without threads. Either way RunJob finishes the job. Caller and worker share
 * ownership, so dropping the returned pointer cancels nothing.
 */
#include "platform/tasks/BackgroundWorker.h"

namespace Platform {

void BackgroundWorker::RunJob(BackgroundJob& job) {
    try {
        if (job.m_work) job.m_work();
    } catch (...) {
        // The job's own results say what it did not do.
    }
    // Whatever the work held goes here, on this thread, before the reader is told.
    job.m_work = nullptr;
    // Pairs with the acquire load in IsFinished, so it must stay the last step.
    job.m_finished.store(true, std::memory_order_release);
}

#if !GLIMORA_HAS_THREADS

BackgroundWorker::BackgroundWorker() = default;

BackgroundWorker::~BackgroundWorker() = default;

std::shared_ptr<const BackgroundJob> BackgroundWorker::Run(std::function<void()> work) {
    auto job = std::make_shared<BackgroundJob>(std::move(work));
    RunJob(*job);
    return job;
}

#else

// m_thread is declared last, so the mutex, queue and flag exist before WorkerLoop uses them.
BackgroundWorker::BackgroundWorker() : m_thread([this] { WorkerLoop(); }) {}

BackgroundWorker::~BackgroundWorker() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    m_thread.join();
}

std::shared_ptr<const BackgroundJob> BackgroundWorker::Run(std::function<void()> work) {
    auto job = std::make_shared<BackgroundJob>(std::move(work));
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(job);
    }
    m_wake.notify_one();
    return job;
}

void BackgroundWorker::WorkerLoop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        // The condition is tested before sleeping, so a notification sent while a job ran is not
        // lost.
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_stop) return;
        const std::shared_ptr<BackgroundJob> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Unlocked while the work runs, so Run does not wait for it and a job may queue another.
        lock.unlock();
        RunJob(*job);
        lock.lock();
    }
}

#endif

}  // namespace Platform
