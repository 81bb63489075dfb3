/*
 * Answers two extra-word messages, each with its own named tween and sound. The new-word message
 * also sets the label and delays its sound, while the other leaves the label as it stands.
 * InitObject has to run first to create the tween chain and find the sound manager, and
 * UpdateObject then moves the started tweens forward.
 */
#include "glimora/word/core/game/GWButtonExtraWord.h"

#include "kestrum/audio/AudioSystem.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

namespace WA = Kestrum::Word::Assembling;

void GWButtonExtraWord::InitObject(Kestrum::Core::ISceneStarter& sceneStarter) {
    // Initialising again replaces the chain, so tweens are not gathered twice into the same one.
    m_tweener = std::make_unique<Kestrum::Tween::CTweenChainer>(Kestrum::Tween::TweenerType::Simultaneous);
    m_tweener->Add(Owner(), true);
    const Kestrum::Core::KesEngine* engine = sceneStarter.Engine();
    const auto* audio = engine ? engine->GetSystem<Kestrum::Audio::AudioSystem>() : nullptr;
    m_sfxManager = audio ? audio->GetManager<Kestrum::Audio::SfxManager>() : nullptr;
    if (Platform::World* world = GetWorld()) {
        // A missing manager or label is only logged; the handlers test each pointer, so the rest
        // still plays.
        if (m_sfxManager == nullptr)
            world->GetLog().Error("GWButtonExtraWord on '" + Owner().Name() + "' has no sound effects manager");
        if (m_text == nullptr) world->GetLog().Error("GWButtonExtraWord on '" + Owner().Name() + "' has no label");
    }
}

void GWButtonExtraWord::UpdateObject(float dt) {
    if (m_tweener) m_tweener->Update(dt);
}

void GWButtonExtraWord::ReceiveMessage(WA::ExtraWordNewEv /*ev*/) {
    if (m_text) m_text->text = kNewWordLabel;
    if (m_tweener) m_tweener->PlayExistingTween({kTweenNewWord});
    PlaySound(WA::Constants::SfxCling, kNewWordSoundDelay);
}

void GWButtonExtraWord::ReceiveMessage(WA::ExtraWordExistEv /*ev*/) {
    if (m_tweener) m_tweener->PlayExistingTween({kTweenExistWord});
    PlaySound(WA::Constants::SfxWordCompleted, 0.0f);
}

void GWButtonExtraWord::PlaySound(const char* name, float delay) const {
    if (m_sfxManager) m_sfxManager->PlaySound(name, 1, delay, false, {});
}

}  // namespace Glimora::Word
