// A resumable task (a C++20 coroutine) run by the TaskRunner. It starts when the runner starts it,
// and a task may await another task, which then runs as a step of it.
#pragma once

#include <exception>
#include <utility>

#include "platform/tasks/Coroutine.h"
#include "platform/tasks/TaskContext.h"

namespace Platform {

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
#if GLIMORA_SYMMETRIC_TRANSFER
        // An awaited task hands control straight back to the one that awaited it.
        std::coroutine_handle<> await_suspend(Handle finished) noexcept {
            const auto continuation = finished.promise().continuation;
            return continuation ? continuation : std::noop_coroutine();
        }
#else
        // The one that awaited it resumes inside this call; nothing here is touched after.
        void await_suspend(Handle finished) noexcept {
            if (auto continuation = finished.promise().continuation) continuation.resume();
        }
#endif
        void await_resume() const noexcept {}
    };

    struct promise_type {
        TaskContext* context = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    // Awaiting a task runs it inside the awaiting one; its exception comes out of the co_await.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
#if GLIMORA_SYMMETRIC_TRANSFER
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().context = parent.promise().context;
            child.promise().continuation = parent;
            return child;
        }
#else
        // The child runs inside this call, and may resume the parent as it ends: this awaiter,
        // which lives in the parent, is not touched after.
        void await_suspend(Handle parent) noexcept {
            child.promise().context = parent.promise().context;
            child.promise().continuation = parent;
            Handle started = child;
            started.resume();
        }
#endif
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };

    Task() = default;
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    // Destroying a task that has not finished ends it where it waits; it never resumes.
    ~Task() { Reset(); }

    bool IsValid() const { return static_cast<bool>(m_handle); }
    bool IsDone() const { return !m_handle || m_handle.done(); }

    Awaiter operator co_await() const& noexcept { return Awaiter{m_handle}; }

private:
    friend class TaskRunnerState;
    explicit Task(Handle handle) : m_handle(handle) {}
    void Reset() {
        if (m_handle) std::exchange(m_handle, {}).destroy();
    }

    Handle m_handle;
};

}  // namespace Platform
