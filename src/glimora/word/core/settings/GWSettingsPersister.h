// The settings screen's choices in "settingsdata.txt": loaded when the persisters start (a damaged
// file is moved aside like the other saved files), written whenever all persisters are saved.
#pragma once

#include <cstddef>
#include <filesystem>

#include "glimora/word/core/settings/GWSettingsData.h"
#include "kestrum/serialization/IPersister.h"
#include "platform/scene/Component.h"

namespace Kestrum::Core {
class KesEngine;
}

namespace Glimora::Word {

class GWSettingsPersister : public Platform::ComponentOf<GWSettingsPersister>,
                            public Kestrum::Serialization::IPersister<GWSettingsData> {
public:
    static constexpr const char* kFileName = "settingsdata.txt";
    // The most the file may hold: a larger one is damaged and kept aside. The record itself is
    // under 50 bytes.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 10;

    // The settings of the run the engine belongs to; nullptr without an engine or its persister.
    static GWSettingsPersister* Of(const Kestrum::Core::KesEngine* engine);

    // The file in the app's persistent data directory.
    std::filesystem::path GetPath() const;

    void Save(Kestrum::Serialization::IDataSerializer& serializer) override;
    // Settings are not progress: a reset of the progress leaves them as they are.
    void Reset(Kestrum::Serialization::IDataSerializer&) override {}
    // Without a usable file the defaults hold.
    void Init(Kestrum::Serialization::IDataSerializer& serializer) override;
    void StartPersister(Kestrum::Serialization::GamePersisters&) override {}

    // The record in memory; none of these saves.
    bool ReducedMotion() const { return m_data.ReducedMotion; }
    void SetReducedMotion(bool on) { m_data.ReducedMotion = on; }
    bool LargerText() const { return m_data.LargerText; }
    void SetLargerText(bool on) { m_data.LargerText = on; }
    const GWSettingsData& Data() const { return m_data; }

private:
    GWSettingsData m_data;
};

// Whether the player asked that what only decorates stand still; false without settings.
inline bool IsMotionReduced(const GWSettingsPersister* settings) { return settings != nullptr && settings->ReducedMotion(); }

}  // namespace Glimora::Word
