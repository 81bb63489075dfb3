// The hint button of the puzzle screen: shows the hint fee and asks the game controller for a hint
// paid with coins when it is tapped.
#pragma once

#include <memory>

#include "kestrum/ui/core/CGestureHandler.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Glimora::Word {

class GWButtonHint : public Platform::ComponentOf<GWButtonHint>,
                     public Kestrum::Word::Assembling::IGameControllerObject {
public:
    GWButtonHint() = default;
    // A copy takes the scene data; it hooks its own taps when it is initialised.
    GWButtonHint(const GWButtonHint& other)
        : IGameObject(other), ComponentOf(other), IGameControllerObject(other), m_textFee(other.m_textFee) {}
    void RemapReferences(const Platform::CloneMap& map) override { map.Remap(m_textFee); }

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

    // Scene data.
    Platform::Text* m_textFee = nullptr;

private:
    std::unique_ptr<Kestrum::UI::CGestureHandler> m_tapHandler;
    Kestrum::Word::Assembling::IGameCoreController* m_coreController = nullptr;
};

}  // namespace Glimora::Word
