#include "glimora/rategame/RatePersister.h"

#include <optional>

#include "platform/files/Storage.h"
#include "platform/scene/World.h"

namespace RateGameSystem {

std::filesystem::path RatePersister::GetPath() const { return GetWorld()->GetStorage().PathOf(kFileName); }

void RatePersister::Save(Kestrum::Serialization::IDataSerializer& serializer) { serializer.Save(m_data, GetPath(), false); }

void RatePersister::Init(Kestrum::Serialization::IDataSerializer& serializer) {
    // A damaged file is moved aside by the serializer and comes back as none, like a missing one.
    if (std::optional<RatePersisterData> loaded = serializer.Load<RatePersisterData>(GetPath())) {
        m_data = *loaded;
        return;
    }
    GetWorld()->GetLog().Info("ptd data doesnt exist, create new");
    m_data = RatePersisterData();
    Save(serializer);
}

}  // namespace RateGameSystem
