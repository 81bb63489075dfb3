// A list of listeners and the connection each one is held by: dropping the connection takes the
// listener off the list, so an owner cannot forget to unsubscribe and a list cannot call a
// listener whose owner has gone. Either side may go first, from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Platform {

// What a connection sees of its signal's list, whatever the listeners' arguments.
class SignalSlots {
public:
    virtual ~SignalSlots() = default;
    virtual void Remove(std::uint64_t id) = 0;
    virtual bool Holds(std::uint64_t id) const = 0;
};

// One listener's place on a signal. Move-only; the listener stays connected until this is
// destroyed, assigned over or disconnected. A default-constructed one holds nothing.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<SignalSlots> slots, std::uint64_t id) : m_slots(std::move(slots)), m_id(id) {}
    ~Connection() { Disconnect(); }
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Takes the listener off its signal; nothing happens when it is off already or the signal
    // has gone. A call under way elsewhere still finishes.
    void Disconnect();
    // The listener is on a living signal.
    bool Connected() const;

private:
    std::weak_ptr<SignalSlots> m_slots;
    std::uint64_t m_id = 0;
};

// Listeners are called in the order they connected. An emission calls the list as it stood when
// the emission began: a listener connected meanwhile first hears the next one, and one
// disconnected meanwhile (itself or another) still hears this one. No lock is held while a
// listener runs, so a listener may connect, disconnect and emit again.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() : m_slots(std::make_shared<Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection Connect(Listener listener) {
        const std::lock_guard lock(m_slots->mutex);
        const std::uint64_t id = m_slots->nextId++;
        m_slots->entries.push_back({id, std::make_shared<const Listener>(std::move(listener))});
        return Connection(m_slots, id);
    }

    void Emit(Args... args) const {
        ForEach([&](const Listener& listener) { listener(args...); });
    }

    // Hands each listener to call in turn, for callers that guard each call or send it
    // elsewhere; the list is taken as Emit takes it.
    template <class Call>
    void ForEach(Call&& call) const {
        std::vector<std::shared_ptr<const Listener>> listeners;
        {
            const std::lock_guard lock(m_slots->mutex);
            listeners.reserve(m_slots->entries.size());
            for (const auto& entry : m_slots->entries) listeners.push_back(entry.listener);
        }
        for (const auto& listener : listeners) call(*listener);
    }

    std::size_t Size() const {
        const std::lock_guard lock(m_slots->mutex);
        return m_slots->entries.size();
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<const Listener> listener;  // shared with emissions under way
    };
    struct Slots final : SignalSlots {
        void Remove(std::uint64_t id) override {
            // Let go of the listener after the lock: what it captured may hold connections too.
            std::shared_ptr<const Listener> removed;
            const std::lock_guard lock(mutex);
            for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
                if (entry->id != id) continue;
                removed = std::move(entry->listener);
                entries.erase(entry);
                break;
            }
        }
        bool Holds(std::uint64_t id) const override {
            const std::lock_guard lock(mutex);
            for (const Entry& entry : entries)
                if (entry.id == id) return true;
            return false;
        }

        mutable std::mutex mutex;  // connections may be dropped on any thread
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
    };

    std::shared_ptr<Slots> m_slots;
};

}  // namespace Platform
