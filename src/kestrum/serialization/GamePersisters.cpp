#include "kestrum/serialization/GamePersisters.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Kestrum::Serialization {

void GamePersisters::InitSystem() {
    m_serializer = std::make_unique<JsonDataSerializer>(GetWorld()->GetLog());
    // Inactive objects too: a persister's record matters whether or not its object is shown.
    m_persisters = Owner().GetComponentsInChildren<IPersister<>>(true);
    for (IPersister<>* persister : m_persisters) persister->Init(*m_serializer);
    for (IPersister<>* persister : m_persisters) persister->StartPersister(*this);
}

void GamePersisters::SaveAll() {
    for (IPersister<>* persister : m_persisters) persister->Save(*m_serializer);
}

void GamePersisters::ResetPersisters() {
    for (IPersister<>* persister : m_persisters) persister->Reset(*m_serializer);
}

}  // namespace Kestrum::Serialization
