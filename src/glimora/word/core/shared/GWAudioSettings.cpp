/*
 * Turns the two saved switches into volumes, 1 for on and 0 for off, reaching both the progress
 * and the sound managers through the engine.
 */
#include "glimora/word/core/shared/GWAudioSettings.h"

#include "kestrum/audio/AudioSystem.h"
#include "kestrum/audio/BgmManager.h"
#include "kestrum/audio/SfxManager.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"

namespace Glimora::Word {

void GWAudioSettings::StartSystem(Kestrum::Core::KesEngine& engine) {
    auto* persisters = engine.GetSystem<Kestrum::Serialization::GamePersisters>();
    auto* progress = persisters ? persisters->GetPersister<Kestrum::Word::Assembling::WAPersister>() : nullptr;
    auto* audio = engine.GetSystem<Kestrum::Audio::AudioSystem>();
    // Without saved progress there is nothing to apply; below, each manager is tested by itself,
    // so one can be missing and the other still set.
    if (progress == nullptr || audio == nullptr) return;
    if (auto* bgm = audio->GetManager<Kestrum::Audio::BgmManager>()) bgm->SetVolume(progress->IsBgmOn() ? 1.0f : 0.0f);
    if (auto* sfx = audio->GetManager<Kestrum::Audio::SfxManager>()) sfx->SetVolume(progress->IsSfxOn() ? 1.0f : 0.0f);
}

}  // namespace Glimora::Word
