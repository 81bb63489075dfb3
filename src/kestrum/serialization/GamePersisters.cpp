#include "kestrum/serialization/GamePersisters.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/files/Storage.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Kestrum::Serialization {

void GamePersisters::InitSystem() {
    m_serializer = std::make_unique<JsonDataSerializer>(GetWorld()->GetLog(), &GetWorld()->GetStorage());
    // Inactive objects too: a persister's record matters whether or not its object is shown.
    m_persisters = Owner().GetComponentsInChildren<IPersister<>>(true);
    m_broken.clear();
    for (IPersister<>* persister : m_persisters) InitPersister(*persister);
    for (IPersister<>* persister : m_persisters) persister->StartPersister(*this);
    ListenToTheApp();
}

void GamePersisters::InitPersister(IPersister<>& persister) {
    try {
        persister.Init(*m_serializer);
    } catch (const std::exception& failure) {
        // Its record is in no known state: saving it could only do harm, and the game cannot
        // run without it.
        m_broken.push_back(&persister);
        Platform::World& world = *GetWorld();
        world.GetLog().Error(std::string("saved data cannot be loaded (") + failure.what() + "); the game cannot start");
        world.RequestQuit(1);
    }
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
    for (IPersister<>* persister : m_persisters)
        if (std::find(m_broken.begin(), m_broken.end(), persister) == m_broken.end()) persister->Save(*m_serializer);
}

void GamePersisters::ResetPersisters() {
    for (IPersister<>* persister : m_persisters) persister->Reset(*m_serializer);
}

}  // namespace Kestrum::Serialization
