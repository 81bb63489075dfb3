// The extra-word button of the puzzle screen: a "+1" that animates when the player finds a word
// of the dictionary that is not on the board, and another animation when that word comes again.
#pragma once

#include <memory>

#include "kestrum/audio/SfxManager.h"
#include "kestrum/generics/IObserver.h"
#include "kestrum/tween/core/CTweenChainer.h"
#include "kestrum/word/assembling/core/GameEvents.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

// It keeps no count: the sub-level's extra-word record does, and pays for them at the end.
class GWButtonExtraWord : public Platform::ComponentOf<GWButtonExtraWord>,
                          public Kestrum::Word::Assembling::IUpdateableObject,
                          public Kestrum::Generic::IObserver<Kestrum::Word::Assembling::ExtraWordNewEv>,
                          public Kestrum::Generic::IObserver<Kestrum::Word::Assembling::ExtraWordExistEv> {
public:
    // The identifiers of the tweens under the button that each event plays.
    static constexpr const char* kTweenNewWord = "new_word";
    static constexpr const char* kTweenExistWord = "exist_word";
    static constexpr const char* kNewWordLabel = "+1";
    // The coin sound of a new word waits for the "+1" to show.
    static constexpr float kNewWordSoundDelay = 0.5f;

    GWButtonExtraWord() = default;
    // A copy takes the scene data; it builds its own group when it is initialised.
    GWButtonExtraWord(const GWButtonExtraWord& other)
        : IGameObject(other), IObserver<void>(other), ComponentOf(other), IUpdateableObject(other),
          IObserver<Kestrum::Word::Assembling::ExtraWordNewEv>(other),
          IObserver<Kestrum::Word::Assembling::ExtraWordExistEv>(other), m_text(other.m_text) {}
    void RemapReferences(const Platform::CloneMap& map) override { map.Remap(m_text); }

    // Registers every tween of the button's subtree, inactive ones included, and takes the
    // sound-effect player.
    void InitObject(Kestrum::Core::ISceneStarter& sceneStarter) override;
    void OnStartGame(const Kestrum::Word::Assembling::InitGameData&) override {}
    void UpdateObject(float dt) override;

    void ReceiveMessage(Kestrum::Word::Assembling::ExtraWordNewEv ev) override;
    void ReceiveMessage(Kestrum::Word::Assembling::ExtraWordExistEv ev) override;

    // The group built at initialisation, or nullptr before it.
    const Kestrum::Tween::CTweenChainer* Tweener() const { return m_tweener.get(); }

    // Scene data.
    Platform::Text* m_text = nullptr;

private:
    void PlaySound(const char* name, float delay) const;

    std::unique_ptr<Kestrum::Tween::CTweenChainer> m_tweener;
    Kestrum::Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Glimora::Word
