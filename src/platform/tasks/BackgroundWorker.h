// One thread for work too slow for a frame (decoding a picture, writing a file): jobs run on it one
// at a time in the order they were queued, and a task awaits one with WaitForJob. A job hands its
// results back through state it shares with whoever queued it; that state may be read once the job
// is finished. A build without threads runs each job in place when it is queued: the frame that
// queues it takes its time, and the task still resumes in a later frame.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/core/Threads.h"

namespace Platform {

class BackgroundJob {
public:
    explicit BackgroundJob(std::function<void()> work) : m_work(std::move(work)) {}
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // True once the work has run; everything it wrote is then visible to the reader.
    bool IsFinished() const { return m_finished.load(std::memory_order_acquire); }

private:
    friend class BackgroundWorker;
    std::function<void()> m_work;
    std::atomic<bool> m_finished{false};
};

class BackgroundWorker {
public:
    BackgroundWorker();
    // Jobs not yet started never run (and never finish); the one under way ends first.
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    // Queues the work. An exception from it is swallowed: the job still finishes, so that nobody
    // waits for ever; work that can fail says so in its results.
    std::shared_ptr<const BackgroundJob> Run(std::function<void()> work);

private:
    void WorkerLoop();
    static void RunJob(BackgroundJob& job);

#if GLIMORA_HAS_THREADS
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<BackgroundJob>> m_jobs;
    bool m_stop = false;
    std::thread m_thread;
#endif
};

}  // namespace Platform
