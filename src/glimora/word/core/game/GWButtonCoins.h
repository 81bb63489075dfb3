// The coin counter of the puzzle screen: shows the player's coins, and when the puzzle is solved
// flies one coin per newly paid extra word into the counter, one after another.
#pragma once

#include <deque>

#include "kestrum/audio/SfxManager.h"
#include "kestrum/generics/IObserver.h"
#include "kestrum/tween/core/CTweenChainer.h"
#include "kestrum/word/assembling/core/GameEvents.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

// The counter has no tap action.
class GWButtonCoins : public Platform::ComponentOf<GWButtonCoins>,
                      public Kestrum::Word::Assembling::IGameControllerObject,
                      public Kestrum::Word::Assembling::IGameStateable,
                      public Kestrum::Generic::IObserver<Kestrum::Word::Assembling::CoinsUpdatedEv>,
                      public Kestrum::Generic::IObserver<Kestrum::Word::Assembling::ExtraWordEndEv> {
public:
    GWButtonCoins() = default;
    // A copy takes the scene data; its count and its coin animations start empty.
    GWButtonCoins(const GWButtonCoins& other)
        : IGameObject(other), IObserver<void>(other), ComponentOf(other), IGameControllerObject(other),
          IGameStateable(other), IObserver<Kestrum::Word::Assembling::CoinsUpdatedEv>(other),
          IObserver<Kestrum::Word::Assembling::ExtraWordEndEv>(other), m_coinText(other.m_coinText),
          m_coinRef(other.m_coinRef) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_coinText);
        map.Remap(m_coinRef);
    }

    // Takes the sound-effect player.
    void InitObject(Kestrum::Core::ISceneStarter& sceneStarter) override;
    // Shows the player's coins.
    void OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) override;
    // Advances the front coin animation; true while coins are still on their way.
    bool OnPostGamePlay(float dt) override;

    Kestrum::Word::Assembling::IGameCoreController* CoreController() const override { return m_coreController; }
    void SetCoreController(Kestrum::Word::Assembling::IGameCoreController* controller) override {
        m_coreController = controller;
    }

    // A paid hint or the bonus: the new balance shows at once.
    void ReceiveMessage(Kestrum::Word::Assembling::CoinsUpdatedEv ev) override;
    // The solved puzzle's extra words: Count coins fly in, each adding one as it lands.
    void ReceiveMessage(Kestrum::Word::Assembling::ExtraWordEndEv ev) override;

    int Coins() const { return m_coins; }
    // Coins still on their way, the one flying now included.
    std::size_t PendingCoins() const { return m_tweeners.size(); }

    // Scene data.
    Platform::Text* m_coinText = nullptr;
    // The flying coin, a child of the counter carrying the tweens of its flight; the first coin is
    // the template itself, the others are copies placed beside it.
    Platform::SceneObject* m_coinRef = nullptr;

private:
    struct PendingCoin {
        Kestrum::Tween::CTweenChainer flight{Kestrum::Tween::TweenerType::StepByStep};
        bool landed = false;
    };

    void ShowCoins();
    void OnCoinLanded(PendingCoin& coin);

    Kestrum::Audio::SfxManager* m_sfxManager = nullptr;
    // One per coin still to land, front first; a deque keeps each in place while its flight runs.
    std::deque<PendingCoin> m_tweeners;
    int m_coins = 0;
    Kestrum::Word::Assembling::IGameCoreController* m_coreController = nullptr;
};

}  // namespace Glimora::Word
