// The system that owns the persisters: it loads every saved record while the engine is created,
// before any system starts, and saves or resets them all on request. It also saves them all when
// the app loses the focus, is paused and when it ends: a phone may end a background app without
// warning, and what changed since the last save (coins, revealed letters, bonus words) would be lost.
#pragma once

#include <memory>
#include <vector>

#include "kestrum/core/ISystem.h"
#include "kestrum/serialization/IPersister.h"
#include "kestrum/serialization/JsonDataSerializer.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace Kestrum::Serialization {

class GamePersisters : public Platform::ComponentOf<GamePersisters>, public Core::ISystem {
public:
    GamePersisters() = default;
    // A copy finds its own persisters when it is initialised.
    GamePersisters(const GamePersisters& other) : ComponentOf(other), ISystem(other) {}

    void InitSystem() override;
    void StartSystem(Core::KesEngine&) override {}
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}

    // The first persister that is a T, or nullptr.
    template <class T>
    T* GetPersister() const {
        for (IPersister<>* persister : m_persisters)
            if (auto* t = dynamic_cast<T*>(persister)) return t;
        return nullptr;
    }
    void SaveAll();
    void ResetPersisters();

    const std::vector<IPersister<>*>& Persisters() const { return m_persisters; }
    IDataSerializer& Serializer() { return *m_serializer; }

private:
    // A persister whose Init throws is reported, never saved, and ends the program.
    void InitPersister(IPersister<>& persister);
    void ListenToTheApp();

    std::unique_ptr<IDataSerializer> m_serializer;
    std::vector<IPersister<>*> m_persisters;
    std::vector<IPersister<>*> m_broken;  // those whose Init failed
    // The world's focus, pause and quit listeners of this system.
    Platform::Connection m_focus;
    Platform::Connection m_pause;
    Platform::Connection m_quit;
};

}  // namespace Kestrum::Serialization
