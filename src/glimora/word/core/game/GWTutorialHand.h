// How to play, shown once: on the first puzzle of a fresh install a hand traces the first word
// over the wheel, again and again, until the player's first swipe. The progress remembers it, so
// it never shows again.
#pragma once

#include <string>
#include <vector>

#include "glimora/word/core/game/GWNotice.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "kestrum/word/assembling/game/assembler/WAWordAssembler.h"
#include "platform/core/Math.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/ElementGroup.h"

namespace Kestrum::Serialization {
class GamePersisters;
}
namespace Kestrum::Word::Assembling {
class WAPersister;
}

namespace Glimora::Word {

class GWTutorialHand : public Platform::ComponentOf<GWTutorialHand>,
                       public Kestrum::Word::Assembling::IUpdateableObject {
public:
    static constexpr const char* kCaption = "Swipe across the letters to make a word";

    GWTutorialHand() = default;
    GWTutorialHand(const GWTutorialHand& other)
        : IGameObject(other), ComponentOf(other), IUpdateableObject(other), m_wheel(other.m_wheel),
          m_hand(other.m_hand), m_group(other.m_group), m_notice(other.m_notice) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_wheel);
        map.Remap(m_hand);
        map.Remap(m_group);
        map.Remap(m_notice);
    }

    // Takes the progress store.
    void InitObject(Kestrum::Core::ISceneStarter& sceneStarter) override;
    // Shows the hand when this is the very first puzzle, unsolved, and the hand has not been seen.
    void OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) override;
    void UpdateObject(float dt) override;

    // Scene data.
    Kestrum::Word::Assembling::WAWordAssembler* m_wheel = nullptr;
    Platform::SceneObject* m_hand = nullptr;      // its origin is the fingertip; placed in the wheel's units
    Platform::ElementGroup* m_group = nullptr;    // the hand's fade
    GWNotice* m_notice = nullptr;                 // carries the caption

private:
    // The places of the wheel letters that spell the word, each letter used once.
    std::vector<Platform::Vector2> Path() const;
    // The player has swiped: the hand goes for good.
    void Finish(bool seen);

    Kestrum::Serialization::GamePersisters* m_persisters = nullptr;
    Kestrum::Word::Assembling::WAPersister* m_persister = nullptr;
    std::string m_word;
    float m_time = 0.0f;
    bool m_showing = false;
};

}  // namespace Glimora::Word
