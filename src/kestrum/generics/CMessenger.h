// Synchronous typed messages to an ordered set of observers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kestrum/generics/IObserver.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace Kestrum::Generic {

class CMessenger {
public:
    explicit CMessenger(Platform::Log& log) : m_log(&log) {}

    // A second add of the same observer is ignored.
    void AddObserver(IObserver<>* observer);
    // True when the observer was registered.
    bool RemoveObserver(IObserver<>* observer);
    void Clear();

    // Delivers msg to every observer that receives T, in the order they were added. Each receiver
    // gets its own copy. The observer set must not change during the broadcast: a change made by a
    // handler stops the broadcast with an error once that handler returns.
    template <class T>
    void BroadcastMessage(T msg);

    std::size_t Count() const { return m_observers.size(); }
    bool Contains(const IObserver<>* observer) const;

private:
    void ReportChangeDuringBroadcast(const std::string& messageType);

    Platform::Log* m_log;
    std::vector<IObserver<>*> m_observers;
    std::uint64_t m_version = 0;           // bumped by every change of the set
    std::uint64_t m_reportedVersion = 0;   // a change is reported once, even across nested broadcasts
};

template <class T>
void CMessenger::BroadcastMessage(T msg) {
    const std::uint64_t version = m_version;
    for (std::size_t i = 0; i < m_observers.size(); ++i) {
        auto* receiver = dynamic_cast<IObserver<T>*>(m_observers[i]);
        if (receiver == nullptr) continue;
        receiver->ReceiveMessage(msg);
        if (m_version != version) {
            ReportChangeDuringBroadcast(Platform::ShortTypeName<T>());
            return;
        }
    }
}

}  // namespace Kestrum::Generic
