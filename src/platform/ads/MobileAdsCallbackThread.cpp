#include "platform/ads/MobileAdsCallbackThread.h"

namespace Platform {

#if !GLIMORA_HAS_THREADS

MobileAdsCallbackThread::MobileAdsCallbackThread() = default;

MobileAdsCallbackThread::~MobileAdsCallbackThread() = default;

void MobileAdsCallbackThread::RunAndWait(std::vector<std::function<void()>> callbacks) {
    // A callback that triggers more runs them in place too, as on the thread.
    const bool outermost = !m_running;
    m_running = true;
    for (auto& callback : callbacks) {
        callback();
        callback = nullptr;
    }
    if (outermost) m_running = false;
}

#else

MobileAdsCallbackThread::MobileAdsCallbackThread() : m_thread([this] { Loop(); }) {}

MobileAdsCallbackThread::~MobileAdsCallbackThread() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    m_thread.join();
}

void MobileAdsCallbackThread::RunAndWait(std::vector<std::function<void()>> callbacks) {
    if (callbacks.empty()) return;
    // From the thread itself (a callback that triggers more) the batch runs in place.
    if (IsCallbackThread()) {
        for (auto& callback : callbacks) callback();
        return;
    }
    std::unique_lock lock(m_mutex);
    for (auto& callback : callbacks) m_queue.push_back(std::move(callback));
    m_wake.notify_one();
    m_idle.wait(lock, [this] { return m_stop || (m_queue.empty() && !m_running); });
}

void MobileAdsCallbackThread::Loop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop) return;
        std::function<void()> callback = std::move(m_queue.front());
        m_queue.pop_front();
        m_running = true;
        lock.unlock();
        callback();
        // Whatever the callback captured goes away here, on this thread, before the frame
        // thread is told the batch is done.
        callback = nullptr;
        lock.lock();
        m_running = false;
        if (m_queue.empty()) m_idle.notify_all();
    }
}

#endif

}  // namespace Platform
