#include "glimora/word/core/settings/GWSettingsPersister.h"

#include "kestrum/core/KesEngine.h"
#include "kestrum/serialization/GamePersisters.h"
#include "platform/files/Storage.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

GWSettingsPersister* GWSettingsPersister::Of(const Kestrum::Core::KesEngine* engine) {
    auto* persisters = engine ? engine->GetSystem<Kestrum::Serialization::GamePersisters>() : nullptr;
    return persisters ? persisters->GetPersister<GWSettingsPersister>() : nullptr;
}

std::filesystem::path GWSettingsPersister::GetPath() const { return GetWorld()->GetStorage().PathOf(kFileName); }

void GWSettingsPersister::Save(Kestrum::Serialization::IDataSerializer& serializer) {
    serializer.Save(m_data, GetPath(), false);
}

void GWSettingsPersister::Init(Kestrum::Serialization::IDataSerializer& serializer) {
    const std::filesystem::path path = GetPath();
    auto loaded = serializer.LoadRecord<GWSettingsData>(path, kMaxFileBytes);
    // A damaged or too large file was moved aside by the serializer and counts as missing; one it
    // cannot read stays, and the serializer does not write over it.
    m_data = loaded.record.value_or(GWSettingsData());
    if (loaded.dropped.empty()) return;
    // What the record could not take of the file outlives the save of what it did take.
    serializer.KeepAside(path, loaded.dropped);
    Save(serializer);
}

}  // namespace Glimora::Word
