/*
 * Moves and ends a listener's place on a signal; the list is held weakly, so Disconnect and
 * Connected also work after the signal has gone.
 */
#include "platform/core/Signal.h"

namespace Platform {

Connection::Connection(Connection&& other) noexcept
    : m_slots(std::move(other.m_slots)), m_id(std::exchange(other.m_id, 0)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Without this the old listener would stay on its signal with no connection left to remove
        // it.
        Disconnect();
        m_slots = std::move(other.m_slots);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void Connection::Disconnect() {
    if (const std::shared_ptr<SignalSlots> slots = m_slots.lock()) slots->Remove(m_id);
    m_slots.reset();
    m_id = 0;
}

bool Connection::Connected() const {
    const std::shared_ptr<SignalSlots> slots = m_slots.lock();
    return slots != nullptr && slots->Holds(m_id);
}

}  // namespace Platform
