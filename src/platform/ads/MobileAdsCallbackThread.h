// The simulated ads service's own thread: callbacks run there, as a phone's ad service delivers
// them off the game's thread. The frame thread hands over a batch and waits for it, so that a
// headless run sees every callback in the same frame, run after run. A build without threads (the
// browser's) runs each batch in place, in the same order, within the same call.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Threads.h"

namespace Platform {

class MobileAdsCallbackThread {
public:
    MobileAdsCallbackThread();
    // Callbacks not yet run are dropped.
    ~MobileAdsCallbackThread();
    MobileAdsCallbackThread(const MobileAdsCallbackThread&) = delete;
    MobileAdsCallbackThread& operator=(const MobileAdsCallbackThread&) = delete;

    // Runs the callbacks on the thread, in order, and returns once they have all run.
    void RunAndWait(std::vector<std::function<void()>> callbacks);
#if !GLIMORA_HAS_THREADS
    bool IsCallbackThread() const { return m_running; }
#else
    bool IsCallbackThread() const { return std::this_thread::get_id() == m_thread.get_id(); }
#endif

private:
    void Loop();

    bool m_running = false;  // a callback is being run
#if GLIMORA_HAS_THREADS
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_queue;
    bool m_stop = false;
    std::thread m_thread;    // last: starts once the state above exists
#endif
};

}  // namespace Platform
