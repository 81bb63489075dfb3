// The rate prompt's saved state in "ratedata.txt": loaded (or created) when the persisters start,
// written whenever all persisters are saved.
#pragma once

#include <cstddef>
#include <filesystem>

#include "glimora/rategame/RatePersisterData.h"
#include "kestrum/serialization/IPersister.h"
#include "platform/scene/Component.h"

namespace RateGameSystem {

class RatePersister : public Platform::ComponentOf<RatePersister>,
                      public Kestrum::Serialization::IPersister<RatePersisterData> {
public:
    static constexpr const char* kFileName = "ratedata.txt";
    // The most the file may hold: a larger one is damaged and kept aside. The record itself is
    // under 50 bytes.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 10;

    // The file in the app's persistent data directory.
    std::filesystem::path GetPath() const;

    void Save(Kestrum::Serialization::IDataSerializer& serializer) override;
    void Reset(Kestrum::Serialization::IDataSerializer&) override {}
    // Without a usable file, a fresh record is made and written at once.
    void Init(Kestrum::Serialization::IDataSerializer& serializer) override;
    void StartPersister(Kestrum::Serialization::GamePersisters&) override {}

    // The record in memory; none of these saves.
    bool StopRateGame() const { return m_data.m_stopRateGame; }
    void SetStopRateGame(bool stop) { m_data.m_stopRateGame = stop; }
    int RateGameCount() const { return m_data.m_counter; }
    void SetRateGameCount(int count) { m_data.m_counter = count; }
    const RatePersisterData& Data() const { return m_data; }

private:
    RatePersisterData m_data;
};

}  // namespace RateGameSystem
