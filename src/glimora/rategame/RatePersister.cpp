#include "glimora/rategame/RatePersister.h"


#include "platform/files/Storage.h"
#include "platform/scene/World.h"

namespace RateGameSystem {

std::filesystem::path RatePersister::GetPath() const { return GetWorld()->GetStorage().PathOf(kFileName); }

void RatePersister::Save(Kestrum::Serialization::IDataSerializer& serializer) { serializer.Save(m_data, GetPath(), false); }

void RatePersister::Init(Kestrum::Serialization::IDataSerializer& serializer) {
    const std::filesystem::path path = GetPath();
    auto loaded = serializer.LoadRecord<RatePersisterData>(path, kMaxFileBytes);
    if (loaded.record) {
        m_data = *loaded.record;
        // What the record could not take of the file outlives the save of what it did take.
        if (loaded.dropped.empty()) return;
        serializer.KeepAside(path, loaded.dropped);
        Save(serializer);
        return;
    }
    // A damaged or too large file was moved aside by the serializer and counts as missing; one it
    // cannot read stays, and the serializer does not write over it.
    if (loaded.status != Kestrum::Serialization::LoadStatus::Unreadable)
        GetWorld()->GetLog().Info("ptd data doesnt exist, create new");
    m_data = RatePersisterData();
    Save(serializer);
}

}  // namespace RateGameSystem
