// The frame-driven task runner: when tasks resume, tasks awaiting tasks and requests, and tasks
// that are cancelled or outlive their owner.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/tasks/TaskAwaiters.h"
#include "platform/tasks/TaskRunner.h"
#include "platform/tasks/WaitForRequest.h"
#include "platform/LocalHttpServer.h"

namespace {

using Platform::NextFrame;
using Platform::Task;
using Platform::TaskHandle;
using Platform::TaskRunner;
using Platform::WaitSeconds;
using Platform::WaitUntil;

// Drives coroutine tasks by hand, one Update per frame with a fixed step, so every resume can be
// tied to a frame number. Tasks write to a journal through Note, which adds the runner's current
// frame, and the tests compare the whole journal, so order and timing are checked together.
// Starting a task runs it up to its first wait; after that only Update moves it on. The handle
// from Start owns the task, and dropping it cancels. The HTTP fixture adds a local server and
// polls the client before each Update.
constexpr float kStep = 1.0f / 60.0f;

class TaskRunnerTest : public ::testing::Test {
protected:
    // Declared first because the sink and the runner are both built on it and must be gone before
    // it is.
    Platform::Log log;
    Platform::MemoryLogSink sink{log};
    TaskRunner runner{log};
    std::vector<std::string> journal;

    // Time passes only here: 60 calls make one second, however long the test really takes.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runner.Update(kStep);
    }
    // Notes each step with the frame it ran in.
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(runner.Clock().frame)); }
    std::vector<std::string> Errors() const { return sink.Lines(Platform::LogLevel::Error); }
};

// Sets a flag when the task's frame is destroyed, i.e. its locals go away.
struct Sentinel {
    // Shared with the test, so the flag can still be read after the task's frame is gone.
    std::shared_ptr<bool> destroyed;
    ~Sentinel() { *destroyed = true; }
};

TEST_F(TaskRunnerTest, RunsToTheFirstWaitAtOnceThenOneStepPerFrame) {
    // The lambda is kept in a local because a coroutine reads its captures from the closure
    // object, not from its own frame. Called as a temporary, it would leave this dangling after
    // the first wait.
    auto task = [this]() -> Task {
        Note("start");
        co_await NextFrame();
        Note("second");
        co_await NextFrame();
        Note("third");
    };
    TaskHandle handle = runner.Start(task());
    EXPECT_EQ(journal, (std::vector<std::string>{"start@0"}));
    EXPECT_TRUE(handle.IsRunning());
    // One frame more than the task needs, to show that a finished task does nothing further.
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"start@0", "second@1", "third@2"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(TaskRunnerTest, WaitsSecondsOfFrameTime) {
    auto task = [this]() -> Task {
        co_await WaitSeconds(1.0);  // 60 steps of 1/60 s
        Note("one second");
        co_await WaitSeconds(0.0);  // still the next frame, never the same one
        Note("zero");
        // Three steps of 1/60 s end exactly at this time, so a clock running slightly short would
        // show as frame 65 instead of 64.
        co_await WaitSeconds(0.05);
        Note("three frames");
    };
    TaskHandle handle = runner.Start(task());
    // One step short of the full second, so nothing may have been noted yet.
    Frames(59);
    EXPECT_TRUE(journal.empty());
    Frames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"one second@60", "zero@61", "three frames@64"}));
}

TEST_F(TaskRunnerTest, WaitsForAConditionCheckedOncePerFrame) {
    bool ready = true;  // true already: the task still waits for a later frame
    int checks = 0;
    auto task = [&]() -> Task {
        co_await WaitUntil([&] { ++checks; return ready; });
        Note("ready");
    };
    TaskHandle handle = runner.Start(task());
    // Start has reached the wait, yet the condition has not been asked: the first check belongs to
    // the next Update.
    EXPECT_EQ(checks, 0);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"ready@1"}));
    EXPECT_EQ(checks, 1);
}

TEST_F(TaskRunnerTest, AnAwaitedTaskRunsAsAStepOfTheAwaitingOneAndPassesOnItsException) {
    // The name is taken by value so that it lives in the child's own frame across the wait.
    auto child = [this](std::string name, bool fail) -> Task {
        Note(name + " begins");
        co_await NextFrame();
        // Thrown after a wait, so the exception has to travel from a resumed child to the parent's
        // co_await.
        if (fail) throw std::runtime_error(name + " broke");
        Note(name + " ends");
    };
    auto parent = [&, this]() -> Task {
        co_await child("first", false);
        Note("after first");
        try {
            co_await child("second", true);
        } catch (const std::runtime_error& e) {
            Note(std::string("caught ") + e.what());
        }
        // Nothing catches this one, so it ends the parent too, and the runner logs it.
        co_await child("third", true);
        Note("never");
    };
    TaskHandle handle = runner.Start(parent());
    Frames(4);
    // When a child ends, its parent goes on in the same frame: frame 1 holds the end of the first
    // child, the parent's note and the start of the second.
    EXPECT_EQ(journal, (std::vector<std::string>{"first begins@0", "first ends@1", "after first@1", "second begins@1",
                                                 "caught second broke@2", "third begins@2"}));
    // Only the third failure is logged; the second was caught by the parent.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"a task failed: third broke"}));
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(TaskRunnerTest, ACancelledTaskNeverResumesAndItsLocalsGoAtOnce) {
    auto destroyed = std::make_shared<bool>(false);
    auto task = [this](std::shared_ptr<bool> flag) -> Task {
        Sentinel sentinel{flag};
        // Six frames, so the task is still waiting when its owner goes after two.
        co_await WaitSeconds(0.1);
        Note("resumed");
    };
    std::optional<TaskHandle> owner = runner.Start(task(destroyed));
    Frames(2);
    owner.reset();  // the owner goes away
    EXPECT_TRUE(*destroyed);
    // Well past the sixth frame, when the task would have resumed.
    Frames(20);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(runner.Count(), 0u);

    TaskHandle explicitCancel = runner.Start(task(std::make_shared<bool>(false)));
    explicitCancel.Cancel();
    EXPECT_FALSE(explicitCancel.IsRunning());
    Frames(20);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TaskRunnerTest, TasksCancelledDuringAnUpdateFromInsideTasks) {
    // A task whose owner goes away in its own step runs on to its next wait and no further;
    // a task cancelled by another one in the same update does not run that update.
    std::optional<TaskHandle> selfOwner;
    std::optional<TaskHandle> victim;
    auto self = [&, this]() -> Task {
        co_await NextFrame();
        // The task is running at this moment, so its frame cannot be destroyed under it; the
        // cancellation takes hold at the next wait.
        selfOwner.reset();
        Note("self after cancel");
        co_await NextFrame();
        Note("self never");
    };
    auto killer = [&, this]() -> Task {
        co_await NextFrame();
        victim.reset();
        Note("killer");
    };
    auto victimTask = [&, this]() -> Task {
        co_await NextFrame();
        Note("victim never");
    };
    selfOwner = runner.Start(self());
    // Started before the victim and so resumed before it. Both are due in frame 1, and in the
    // other order the victim would have left its note.
    TaskHandle killerHandle = runner.Start(killer());
    victim = runner.Start(victimTask());
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"self after cancel@1", "killer@1"}));
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(TaskRunnerTest, DetachedTasksRunOnAndHandlesMayOutliveTheRunner) {
    auto task = [this]() -> Task {
        co_await NextFrame();
        Note("detached ran");
    };
    {
        TaskHandle handle = runner.Start(task());
        // Without this the handle would cancel the task at the end of the block.
        handle.Detach();
    }
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"detached ran@1"}));

    auto destroyed = std::make_shared<bool>(false);
    auto waiting = [](std::shared_ptr<bool> flag) -> Task {
        Sentinel sentinel{flag};
        // Longer than the test ever runs, so only the runner's end can destroy the frame.
        co_await WaitSeconds(100.0);
    };
    TaskHandle outliving;
    {
        TaskRunner shortLived(log);
        outliving = shortLived.Start(waiting(destroyed));
        EXPECT_TRUE(outliving.IsRunning());
    }
    EXPECT_TRUE(*destroyed);
    EXPECT_FALSE(outliving.IsRunning());
    outliving.Cancel();  // harmless without a runner
}

TEST_F(TaskRunnerTest, AWaitTheRunnerCannotSeeEndsTheTaskWithAnError) {
    // This suspends without telling the runner what to wait for, so nothing could ever resume the
    // task. The runner ends it within Start, before any Update.
    auto task = []() -> Task { co_await std::suspend_always{}; };
    TaskHandle handle = runner.Start(task());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Errors().size(), 1u);
}

class TaskRunnerHttpTest : public TaskRunnerTest {
protected:
    // The route is registered before the server starts taking requests.
    TaskRunnerHttpTest() {
        server.server.Get("/catalogue", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"items": []})", "application/json");
        });
        server.Start();
    }

    // The frame loop: results are picked up, then the tasks run; a deadline guards against a hang.
    void RunFramesUntil(const std::function<bool()>& done) {
        TestSupport::Eventually([&] {
            http.Poll();
            runner.Update(kStep);
            return done();
        });
    }

    // Declared before the client, so the client is destroyed while the server still exists.
    TestSupport::LocalHttpServer server;
    Platform::HttpClient http;
};

TEST_F(TaskRunnerHttpTest, AnAwaitedRequestResumesTheTaskInALaterFrameWithTheResponse) {
    std::vector<Platform::HttpResponse> responses;
    auto download = [&, this](std::string url) -> Task {
        Note("request");
        responses.push_back(co_await Platform::WaitForRequest(http.Get(url)));
        Note("answered");
    };
    auto sequence = [&]() -> Task {
        // Each download is awaited before the next begins, so the journal alternates between a
        // request and its answer.
        co_await download(server.Url("/catalogue"));
        // No route matches, so the server answers with 404: a reply arrives, but it counts as a
        // protocol error.
        co_await download(server.Url("/missing"));
        // A scheme the client does not serve. The failure still reaches the task in a later frame,
        // like a real answer.
        co_await download("ftp://127.0.0.1/catalogue");
    };
    TaskHandle handle = runner.Start(sequence());
    RunFramesUntil([&] { return !handle.IsRunning(); });
    ASSERT_EQ(responses.size(), 3u);
    EXPECT_EQ(responses[0].result, Platform::HttpResult::Success);
    EXPECT_EQ(responses[0].Text(), R"({"items": []})");
    EXPECT_EQ(responses[1].result, Platform::HttpResult::ProtocolError);
    EXPECT_EQ(responses[2].result, Platform::HttpResult::ConnectionError);
    // Every answer came in a later frame than its request.
    ASSERT_EQ(journal.size(), 6u);
    for (std::size_t i = 0; i < journal.size(); i += 2) {
        // Takes the number behind the @, so "answered@12" gives 12.
        const auto frameOf = [](const std::string& entry) { return std::stoull(entry.substr(entry.find('@') + 1)); };
        EXPECT_LT(frameOf(journal[i]), frameOf(journal[i + 1])) << journal[i] << " " << journal[i + 1];
    }
}

TEST_F(TaskRunnerHttpTest, ATaskCancelledWhileItsRequestIsInFlightNeverResumes) {
    auto task = [this]() -> Task {
        const auto response = co_await Platform::WaitForRequest(http.Get(server.Url("/catalogue")));
        Note("resumed");
    };
    std::optional<TaskHandle> owner = runner.Start(task());
    // Start has already run the task up to its wait, so the request has been handed to the client
    // by now.
    owner.reset();
    // Waits until the client has nothing in flight; otherwise an empty journal might only mean
    // that no answer had come yet.
    RunFramesUntil([&] { return http.InFlightCount() == 0; });
    Frames(3);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
