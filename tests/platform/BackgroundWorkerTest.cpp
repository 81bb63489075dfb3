// The background worker and the tasks that wait for its jobs: the work runs off the frame thread,
// in queue order, a waiting task never holds up an update, and jobs left at the end never run.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tasks/BackgroundWorker.h"
#include "platform/tasks/TaskRunner.h"
#include "platform/tasks/WaitForJob.h"
#include "platform/LocalHttpServer.h"

namespace {

using Platform::BackgroundWorker;
using Platform::Task;
using Platform::WaitForJob;

constexpr float kStep = 1.0f / 60.0f;

// The worker and the flag are references, so both have to outlive the task. The pointer and the
// gate are taken by value, which keeps them alive in the coroutine and, through the lambda's own
// copies, on the worker's thread.
Task WaitThenNote(BackgroundWorker& worker, std::shared_ptr<std::thread::id> ranOn, std::shared_future<void> gate,
                  bool& resumed) {
    Platform::WaitForJob job(worker.Run([ranOn, gate] {
        gate.wait();
        *ranOn = std::this_thread::get_id();
    }));
    // The task is suspended here and continues from an Update of its runner once the job has
    // finished, so the flag is set on the frame thread.
    co_await job;
    resumed = true;
}

TEST(BackgroundWorkerTest, AJobRunsOffTheFrameThreadAndItsTaskResumesInALaterUpdate) {
    Platform::Log log;
    Platform::TaskRunner runner(log);
    BackgroundWorker worker;
    std::promise<void> open;
    auto ranOn = std::make_shared<std::thread::id>();
    bool resumed = false;
    const auto task = runner.Start(WaitThenNote(worker, ranOn, open.get_future().share(), resumed));
    // The job is held: updates return at once and the task keeps waiting.
    for (int i = 0; i < 10; ++i) runner.Update(kStep);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(task.IsRunning());
    open.set_value();
    // Update has to be called inside the poll, as nothing else resumes the task; merely waiting
    // for the flag would never end well.
    EXPECT_TRUE(TestSupport::Eventually([&] {
        runner.Update(kStep);
        return resumed;
    }));
    EXPECT_NE(*ranOn, std::this_thread::get_id());
    // A default id stands for no thread, so this rules out that the job never wrote its id, which
    // the comparison above would let pass.
    EXPECT_NE(*ranOn, std::thread::id());
}

TEST(BackgroundWorkerTest, JobsRunInQueueOrderAndAFailingOneStillFinishes) {
    BackgroundWorker worker;
    auto order = std::make_shared<std::vector<int>>();
    std::vector<std::shared_ptr<const Platform::BackgroundJob>> jobs;
    for (int i = 0; i < 5; ++i)
        jobs.push_back(worker.Run([order, i] {
            // Thrown before the push, so 2 is missing from the result. The exception must not end
            // the worker's thread, or jobs 3 and 4 would not run.
            if (i == 2) throw std::runtime_error("this one fails");
            order->push_back(i);
        }));
    // Waiting for the last job is enough because the jobs run one after another. For the same
    // reason the vector needs no lock: it is read here after the last job that writes to it.
    EXPECT_TRUE(TestSupport::Eventually([&] { return jobs.back()->IsFinished(); }));
    for (const auto& job : jobs) EXPECT_TRUE(job->IsFinished());
    EXPECT_EQ(*order, (std::vector<int>{0, 1, 3, 4}));
}

TEST(BackgroundWorkerTest, JobsNotStartedWhenTheWorkerGoesNeverRun) {
    auto ran = std::make_shared<std::atomic<int>>(0);
    std::promise<void> open;
    std::shared_future<void> gate = open.get_future().share();
    // Tells the test that the first job is really under way. Without this the worker could be
    // destroyed before the job began, and the count would be 0 instead of 1.
    auto started = std::make_shared<std::promise<void>>();
    std::shared_ptr<const Platform::BackgroundJob> first;
    std::shared_ptr<const Platform::BackgroundJob> queued;
    std::thread opener;
    {
        BackgroundWorker worker;
        first = worker.Run([gate, ran, started] {
            started->set_value();
            gate.wait();
            ++*ran;
        });
        queued = worker.Run([ran] { ++*ran; });
        started->get_future().wait();
        // The first job is released while the worker is being destroyed.
        opener = std::thread([&open] {
            // The delay gives the closing brace below time to start the destructor, which then has
            // to wait for the job still held at the gate.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            open.set_value();
        });
    }
    opener.join();
    EXPECT_EQ(ran->load(), 1) << "the job under way ends; the queued one never starts";
    EXPECT_TRUE(first->IsFinished());
    // The handles are shared, so they can still be asked after the worker is gone. A dropped job
    // stays unfinished for good, so a task must not count on every job finishing.
    EXPECT_FALSE(queued->IsFinished());
}

}  // namespace
