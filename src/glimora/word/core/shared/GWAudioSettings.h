// Applies the saved sound switches to the music and the effects once, when the engine starts, so
// that the first scene of a run already sounds the way the player left it.
#pragma once

#include "kestrum/core/ISystem.h"
#include "platform/scene/Component.h"

namespace Glimora::Word {

class GWAudioSettings : public Platform::ComponentOf<GWAudioSettings>, public Kestrum::Core::ISystem {
public:
    GWAudioSettings() = default;
    GWAudioSettings(const GWAudioSettings& other) : ComponentOf(other), ISystem(other) {}

    void InitSystem() override {}
    // The progress store and the audio system exist by now; scenes set the volumes again later.
    void StartSystem(Kestrum::Core::KesEngine& engine) override;
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}
};

}  // namespace Glimora::Word
