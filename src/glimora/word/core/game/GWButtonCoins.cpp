#include "glimora/word/core/game/GWButtonCoins.h"

#include <string>

#include "kestrum/audio/AudioSystem.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

namespace WA = Kestrum::Word::Assembling;

void GWButtonCoins::InitObject(Kestrum::Core::ISceneStarter& sceneStarter) {
    const Kestrum::Core::KesEngine* engine = sceneStarter.Engine();
    const auto* audio = engine ? engine->GetSystem<Kestrum::Audio::AudioSystem>() : nullptr;
    m_sfxManager = audio ? audio->GetManager<Kestrum::Audio::SfxManager>() : nullptr;
    if (Platform::World* world = GetWorld()) {
        const std::string self = "GWButtonCoins on '" + Owner().Name() + "'";
        if (m_sfxManager == nullptr) world->GetLog().Error(self + " has no sound effects manager");
        if (m_coinText == nullptr) world->GetLog().Error(self + " has no coin text");
        if (m_coinRef == nullptr) world->GetLog().Error(self + " has no coin template");
    }
}

void GWButtonCoins::OnStartGame(const WA::InitGameData& gameData) {
    m_coins = gameData.Coins;
    ShowCoins();
}

void GWButtonCoins::ReceiveMessage(WA::CoinsUpdatedEv ev) {
    m_coins = ev.Value.To;
    ShowCoins();
}

void GWButtonCoins::ReceiveMessage(WA::ExtraWordEndEv ev) {
    Platform::World* world = GetWorld();
    for (int c = 0; c < ev.Count; ++c) {
        // The template itself carries the first coin; each further coin is a copy beside it, in
        // the counter's own space, so that all of them start from the same place.
        Platform::SceneObject* copy = nullptr;
        if (c > 0 && m_coinRef != nullptr && world != nullptr) copy = &world->Instantiate(*m_coinRef, &Owner());
        PendingCoin& coin = m_tweeners.emplace_back();
        // The first flight takes every tween of the counter. A later one would take them all
        // again, copies so far included, but all of those have played out by the time it flies:
        // only its own copy's tweens are left to play. Taking just those keeps the count-up
        // linear in the coins.
        if (c == 0) coin.flight.Add(Owner(), true);
        else if (copy != nullptr) coin.flight.Add(*copy, true);
        coin.flight.PlayExistingAll([this, &coin] { OnCoinLanded(coin); });
    }
}

bool GWButtonCoins::OnPostGamePlay(float dt) {
    if (m_tweeners.empty()) return false;
    PendingCoin& front = m_tweeners.front();
    if (!front.flight.Update(dt)) {
        // A counter set up without any flight to show still counts its coins, one per frame.
        if (!front.landed) OnCoinLanded(front);
        m_tweeners.pop_front();
    }
    return !m_tweeners.empty();
}

void GWButtonCoins::OnCoinLanded(PendingCoin& coin) {
    coin.landed = true;
    m_coins = WA::Constants::CoinsAfter(m_coins, 1);
    ShowCoins();
    if (m_sfxManager) m_sfxManager->PlaySound(WA::Constants::SfxCling, 1, 0.0f, false, {});
}

void GWButtonCoins::ShowCoins() {
    if (m_coinText) m_coinText->text = std::to_string(m_coins);
}

}  // namespace Glimora::Word
