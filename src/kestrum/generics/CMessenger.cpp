/*
 * Keeps the ordered observer list and raises a version number with each change, by which a running
 * broadcast notices that a handler altered the list.
 */
#include "kestrum/generics/CMessenger.h"

#include <algorithm>

namespace Kestrum::Generic {

void CMessenger::AddObserver(IObserver<>* observer) {
    if (observer == nullptr || Contains(observer)) return;
    m_observers.push_back(observer);
    ++m_version;
}

bool CMessenger::RemoveObserver(IObserver<>* observer) {
    const auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (it == m_observers.end()) return false;
    m_observers.erase(it);
    ++m_version;
    return true;
}

void CMessenger::Clear() {
    m_observers.clear();
    // Raised even for an empty list.
    ++m_version;
}

bool CMessenger::Contains(const IObserver<>* observer) const {
    return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
}

void CMessenger::ReportChangeDuringBroadcast(const std::string& messageType) {
    // Nested broadcasts stopped by one change arrive here with the same version, so the innermost
    // logs and the outer ones stay quiet.
    if (m_reportedVersion == m_version) return;
    m_reportedVersion = m_version;
    m_log->Error("The observers of a messenger changed during a broadcast of " + messageType +
                 "; the broadcast was stopped");
}

}  // namespace Kestrum::Generic
