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

void GamePersisters::ListenToTheApp() {
    // Initialised again, the new connections replace the old ones: one registration only.
    Platform::World& world = *GetWorld();
    // Once per change, on the frame thread that reports it; gaining the focus changes nothing.
    m_focus = world.AddFocusListener([this](bool hasFocus) {
        if (!hasFocus) SaveAll();
    });
    m_pause = world.AddPauseListener([this](bool paused) {
        if (paused) SaveAll();
    });
    m_quit = world.AddQuitListener([this] { SaveAll(); });
}

void GamePersisters::SaveAll() {
    for (IPersister<>* persister : m_persisters)
        if (std::find(m_broken.begin(), m_broken.end(), persister) == m_broken.end()) persister->Save(*m_serializer);
}

void GamePersisters::ResetPersisters() {
    for (IPersister<>* persister : m_persisters) persister->Reset(*m_serializer);
}

}  // namespace Kestrum::Serialization
