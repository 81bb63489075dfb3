// The rate-this-game prompt: an engine system that counts scene loads, shows its own view over
// whichever scene is loaded once the count reaches a threshold, and acts on the player's answer
// (the store page for "ok", never again for "ok" or "no", later again for anything else).
#pragma once

#include <string>

#include "kestrum/core/ISystem.h"
#include "kestrum/tween/core/CTweenChainer.h"
#include "platform/os/AddressOpener.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Kestrum::Audio {
class SfxManager;
}
namespace Kestrum::Serialization {
class GamePersisters;
}

namespace RateGameSystem {

class RatePersister;

class RateGameManager : public Platform::ComponentOf<RateGameManager>, public Kestrum::Core::ISystem {
public:
    // The tweens of the view and of its buttons, by identifier.
    static constexpr const char* kShowTweenId = "tw_show";
    static constexpr const char* kHideTweenId = "tw_hide";
    static constexpr const char* kPressTweenPrefix = "onpress";  // followed by the button's name
    // The answers that end the prompt for good; any other button only closes it.
    static constexpr const char* kButtonOk = "ok";
    static constexpr const char* kButtonNo = "no";
    static constexpr const char* kPressSound = "pop";

    RateGameManager() = default;
    // A copy takes the scene data; it finds its systems and builds its tween groups when it starts.
    RateGameManager(const RateGameManager& other)
        : ComponentOf(other),
          ISystem(other),
          m_viewObj(other.m_viewObj),
          m_buttonClose(other.m_buttonClose),
          m_buttonYes(other.m_buttonYes),
          m_buttonNo(other.m_buttonNo),
          m_showCounter(other.m_showCounter),
          m_rateGameUrlAndroid(other.m_rateGameUrlAndroid),
          m_addressOpener(other.m_addressOpener) {}
    void RemapReferences(const Platform::CloneMap& map) override;

    void InitSystem() override {}
    void StartSystem(Kestrum::Core::KesEngine& engine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    // One more scene load, in memory; it reaches the file with the next save of all persisters.
    void AddCount();
    // Shows the prompt unless it has been answered or, with checkCounter, the threshold is not yet
    // reached; showing starts the count again.
    void Show(bool checkCounter);
    void Hide();
    // What every button of the view calls with its own name: the press sound and animation, then
    // the answer. Presses while one is being animated are ignored, so one showing takes one answer.
    void OnButtonPress(const std::string& buttonName);

    bool IsShown() const { return m_viewObj != nullptr && m_viewObj->ActiveSelf(); }
    RatePersister* Persister() const { return m_persister; }

    // Scene data.
    Platform::SceneObject* m_viewObj = nullptr;  // carries its own canvas; active only while shown
    Platform::SceneObject* m_buttonClose = nullptr;
    Platform::SceneObject* m_buttonYes = nullptr;
    Platform::SceneObject* m_buttonNo = nullptr;
    int m_showCounter = 5;               // scene loads between showings
    std::string m_rateGameUrlAndroid;    // the store page opened on "ok"
    Platform::IAddressOpener* m_addressOpener = nullptr;  // not owned; outlives the engine

private:
    void OnPressAnimated(const std::string& buttonName);
    // Makes the view the last root of the world, drawn over (and taking the input of) every
    // object of the loaded scene; it survives scene loads like the engine.
    void RaiseAboveScene();

    Kestrum::Tween::CTweenChainer m_buttonPressTweener{Kestrum::Tween::TweenerType::Simultaneous};
    Kestrum::Tween::CTweenChainer m_visibilityTweener{Kestrum::Tween::TweenerType::Simultaneous};
    Kestrum::Audio::SfxManager* m_sfxManager = nullptr;
    Kestrum::Serialization::GamePersisters* m_gamePersisters = nullptr;
    RatePersister* m_persister = nullptr;
    bool m_pressPending = false;
};

}  // namespace RateGameSystem
