// The free-hint button of the puzzle screen: asks for a rewarded video and, once the player has
// earned its reward, for a hint that costs nothing. Without a video to show it says so.
#pragma once

#include <memory>

#include "glimora/word/core/game/GWNotice.h"
#include "kestrum/tween/core/CTweenChainer.h"
#include "kestrum/monetization/ads/core/AdRewardManager.h"
#include "kestrum/monetization/ads/core/IRewardAdListener.h"
#include "kestrum/ui/core/CGestureHandler.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "platform/scene/Component.h"

namespace Glimora::Word {

class GWButtonFreeHints : public Platform::ComponentOf<GWButtonFreeHints>,
                          public Kestrum::Word::Assembling::IGameControllerObject,
                          public Kestrum::Monetization::IRewardAdListener {
public:
    // The tweens on the button's own object that draw the eye to it when a video is offered.
    static constexpr const char* kTweenOffer = "offer";
    static constexpr const char* kNoVideo = "No video right now \u2014 try again soon";

    GWButtonFreeHints() = default;
    // A copy finds the ad system and hooks its own taps when it is initialised.
    GWButtonFreeHints(const GWButtonFreeHints& other)
        : IGameObject(other), ComponentOf(other), IGameControllerObject(other), IRewardAdListener(other),
          m_notice(other.m_notice) {}
    void RemapReferences(const Platform::CloneMap& map) override { map.Remap(m_notice); }

    // Takes the ad system's rewarded-ad manager and makes its own object tappable.
    void InitObject(Kestrum::Core::ISceneStarter& sceneStarter) override;
    void OnStartGame(const Kestrum::Word::Assembling::InitGameData&) override {}

    Kestrum::Word::Assembling::IGameCoreController* CoreController() const override { return m_coreController; }
    void SetCoreController(Kestrum::Word::Assembling::IGameCoreController* controller) override {
        m_coreController = controller;
    }

    // Asks for a rewarded video with this button as the one to be rewarded. When no video can be
    // shown the notice says so, and no hint is given.
    void OnTap();
    // When a video is ready, the button draws the eye to itself; true then.
    bool OfferVideo();
    // The video was watched to the end: a free hint, which the controller refuses when the
    // puzzle is no longer playable.
    void OnRewarded() override;

    // The scene is left: a reward still on its way must not reach a button that is gone.
    void OnDestroy() override;
    void Update(float dt) override { m_tweener.Update(dt); }

    // Scene data.
    GWNotice* m_notice = nullptr;

private:
    Kestrum::Tween::CTweenChainer m_tweener;
    std::unique_ptr<Kestrum::UI::CGestureHandler> m_tapHandler;
    Kestrum::Monetization::AdRewardManager* m_rewardManager = nullptr;
    Kestrum::Word::Assembling::IGameCoreController* m_coreController = nullptr;
};

}  // namespace Glimora::Word
