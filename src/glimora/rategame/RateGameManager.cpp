#include "glimora/rategame/RateGameManager.h"

#include <limits>
#include <memory>

#include "glimora/rategame/RatePersister.h"
#include "kestrum/audio/AudioSystem.h"
#include "kestrum/audio/SfxManager.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/serialization/GamePersisters.h"
#include "platform/scene/World.h"

namespace RateGameSystem {

void RateGameManager::RemapReferences(const Platform::CloneMap& map) {
    map.Remap(m_viewObj);
    map.Remap(m_buttonClose);
    map.Remap(m_buttonYes);
    map.Remap(m_buttonNo);
}

void RateGameManager::StartSystem(Kestrum::Core::KesEngine& engine) {
    if (const auto* audio = engine.GetSystem<Kestrum::Audio::AudioSystem>())
        m_sfxManager = audio->GetManager<Kestrum::Audio::SfxManager>();
    m_gamePersisters = engine.GetSystem<Kestrum::Serialization::GamePersisters>();
    m_persister = m_gamePersisters ? m_gamePersisters->GetPersister<RatePersister>() : nullptr;
    if (m_persister == nullptr)
        GetWorld()->GetLog().Error("the rate prompt has no RatePersister among the persisters; it stays hidden");

    for (Platform::SceneObject* button : {m_buttonClose, m_buttonYes, m_buttonNo})
        if (button != nullptr) m_buttonPressTweener.Add(*button, true);
    if (m_viewObj != nullptr) m_visibilityTweener.Add(*m_viewObj, true);
}

void RateGameManager::UpdateSystem(float dt) {
    m_buttonPressTweener.Update(dt);
    m_visibilityTweener.Update(dt);
}

void RateGameManager::OnChangeScene(int /*index*/) {
    // A prompt still up when the scene changed would lie under the new scene's objects, out of reach.
    if (IsShown()) RaiseAboveScene();
    AddCount();
    Show(true);
}

void RateGameManager::AddCount() {
    // A counter read from the file may already stand at the limit; it stays there.
    if (m_persister != nullptr && m_persister->RateGameCount() < std::numeric_limits<int>::max())
        m_persister->SetRateGameCount(m_persister->RateGameCount() + 1);
}

void RateGameManager::Show(bool checkCounter) {
    if (m_persister == nullptr || m_viewObj == nullptr) return;
    if (m_persister->StopRateGame()) return;
    if (checkCounter && m_persister->RateGameCount() < m_showCounter) return;

    m_persister->SetRateGameCount(0);
    m_pressPending = false;
    RaiseAboveScene();
    m_viewObj->SetActive(true);
    m_visibilityTweener.PlayExistingTween({kShowTweenId});
}

void RateGameManager::Hide() {
    if (m_viewObj == nullptr) return;
    m_viewObj->SetActive(false);
    m_visibilityTweener.PlayExistingTween({kHideTweenId});
}

void RateGameManager::OnButtonPress(const std::string& buttonName) {
    if (m_pressPending) return;
    if (m_sfxManager != nullptr) m_sfxManager->PlaySound(kPressSound, 1, 0.0f, false, {});
    // Without tweens for this button the press never completes and the prompt stays open.
    m_pressPending = m_buttonPressTweener.PlayExistingTween({kPressTweenPrefix + buttonName},
                                                             [this, buttonName] { OnPressAnimated(buttonName); });
}

void RateGameManager::OnPressAnimated(const std::string& buttonName) {
    m_pressPending = false;
    Hide();
    const bool rateNow = buttonName == kButtonOk;
    if (!rateNow && buttonName != kButtonNo) return;  // closed: it comes back after more scene loads

    if (m_persister != nullptr) m_persister->SetStopRateGame(true);
    if (m_gamePersisters != nullptr) m_gamePersisters->SaveAll();
    if (!rateNow) return;
    if (m_addressOpener == nullptr) {
        GetWorld()->GetLog().Error("the rate prompt has no address opener; the store page is not opened");
        return;
    }
    m_addressOpener->Open(m_rateGameUrlAndroid);
}

void RateGameManager::RaiseAboveScene() {
    Platform::World& world = *GetWorld();
    Platform::SceneObject& view = *m_viewObj;
    if (view.Parent() != nullptr) {
        // First showing: the view leaves the system's object, keeping its own placement; its
        // canvas places it on the screen.
        view.SetParent(nullptr, false);
    } else if (world.Roots().empty() || world.Roots().back().get() != &view) {
        // A scene loaded since the last showing: its roots came after the view.
        if (std::unique_ptr<Platform::SceneObject> released = world.ReleaseRoot(view)) world.AdoptRoot(std::move(released));
    }
    world.MarkPersistent(view);
}

}  // namespace RateGameSystem
