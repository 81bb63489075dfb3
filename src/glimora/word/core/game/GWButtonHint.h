// The hint button of the puzzle screen: shows the hint fee and asks the game controller for a hint
// paid with coins when it is tapped. A hint the coins do not cover is answered with a shake and a
// message, which points to the free hint when a video is ready.
#pragma once

#include <memory>

#include "glimora/word/core/game/GWButtonFreeHints.h"
#include "glimora/word/core/game/GWNotice.h"
#include "kestrum/tween/core/CTweenChainer.h"
#include "kestrum/ui/core/CGestureHandler.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

class GWButtonHint : public Platform::ComponentOf<GWButtonHint>,
                     public Kestrum::Word::Assembling::IGameControllerObject {
public:
    // The tweens on the button's own object that play when a hint is refused for want of coins.
    static constexpr const char* kTweenRefused = "refused";
    static constexpr const char* kNotEnoughCoins = "Not enough coins";
    static constexpr const char* kNotEnoughCoinsTryVideo = "Not enough coins \u2014 try a free hint";

    GWButtonHint() = default;
    // A copy takes the scene data; it hooks its own taps when it is initialised.
    GWButtonHint(const GWButtonHint& other)
        : IGameObject(other),
          ComponentOf(other),
          IGameControllerObject(other),
          m_textFee(other.m_textFee),
          m_notice(other.m_notice),
          m_freeHints(other.m_freeHints) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        map.Remap(m_textFee);
        map.Remap(m_notice);
        map.Remap(m_freeHints);
    }

    // Makes its own object tappable.
    void InitObject(Kestrum::Core::ISceneStarter& sceneStarter) override;
    // Shows the puzzle's hint fee.
    void OnStartGame(const Kestrum::Word::Assembling::InitGameData& gameData) override;

    Kestrum::Word::Assembling::IGameCoreController* CoreController() const override { return m_coreController; }
    void SetCoreController(Kestrum::Word::Assembling::IGameCoreController* controller) override {
        m_coreController = controller;
    }

    // A hint paid with coins; the controller refuses it when the coins do not cover the fee.
    void OnTap();

    void Update(float dt) override;

    // Scene data.
    Platform::Text* m_textFee = nullptr;
    GWNotice* m_notice = nullptr;             // where a refusal is explained
    GWButtonFreeHints* m_freeHints = nullptr;  // offered instead, when it has a video

private:
    std::unique_ptr<Kestrum::UI::CGestureHandler> m_tapHandler;
    Kestrum::Tween::CTweenChainer m_tweener;
    Kestrum::Word::Assembling::IGameCoreController* m_coreController = nullptr;
};

}  // namespace Glimora::Word
