#include "kestrum/serialization/GamePersisters.h"

#include "platform/files/Storage.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Kestrum::Serialization {

void GamePersisters::InitSystem() {
    m_serializer = std::make_unique<JsonDataSerializer>(GetWorld()->GetLog(), &GetWorld()->GetStorage());
    // Inactive objects too: a persister's record matters whether or not its object is shown.
    m_persisters = Owner().GetComponentsInChildren<IPersister<>>(true);
    for (IPersister<>* persister : m_persisters) persister->Init(*m_serializer);
    for (IPersister<>* persister : m_persisters) persister->StartPersister(*this);
    ListenToTheApp();
}

void GamePersisters::OnDestroy() { StopListening(); }

void GamePersisters::ListenToTheApp() {
    StopListening();  // initialised again: one registration only
    Platform::World& world = *GetWorld();
    // Once per change, on the frame thread that reports it; gaining the focus changes nothing.
    m_focusToken = world.AddFocusListener([this](bool hasFocus) {
        if (!hasFocus) SaveAll();
    });
    m_pauseToken = world.AddPauseListener([this](bool paused) {
        if (paused) SaveAll();
    });
    m_quitToken = world.AddQuitListener([this] { SaveAll(); });
}

void GamePersisters::StopListening() {
    Platform::World* world = GetWorld();
    if (world != nullptr) {
        if (m_focusToken != 0) world->RemoveFocusListener(m_focusToken);
        if (m_pauseToken != 0) world->RemovePauseListener(m_pauseToken);
        if (m_quitToken != 0) world->RemoveQuitListener(m_quitToken);
    }
    m_focusToken = m_pauseToken = m_quitToken = 0;
}

void GamePersisters::SaveAll() {
    for (IPersister<>* persister : m_persisters) persister->Save(*m_serializer);
}

void GamePersisters::ResetPersisters() {
    for (IPersister<>* persister : m_persisters) persister->Reset(*m_serializer);
}

}  // namespace Kestrum::Serialization
