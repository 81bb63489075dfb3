// The claim button of the stage bonus view: asks the game controller to pay the stage bonus.
#pragma once

#include <memory>

#include "kestrum/ui/core/CGestureHandler.h"
#include "kestrum/word/assembling/core/GameObjects.h"
#include "platform/scene/Component.h"

namespace Glimora::Word {

class GWButtonClaimBonus : public Platform::ComponentOf<GWButtonClaimBonus>,
                           public Kestrum::Word::Assembling::IGameControllerObject {
public:
    GWButtonClaimBonus() = default;
    // A copy hooks its own taps when it is initialised.
    GWButtonClaimBonus(const GWButtonClaimBonus& other)
        : IGameObject(other), ComponentOf(other), IGameControllerObject(other) {}

    // Makes its own object tappable.
    void InitObject(Kestrum::Core::ISceneStarter& sceneStarter) override;
    void OnStartGame(const Kestrum::Word::Assembling::InitGameData&) override {}

    Kestrum::Word::Assembling::IGameCoreController* CoreController() const override { return m_coreController; }
    void SetCoreController(Kestrum::Word::Assembling::IGameCoreController* controller) override {
        m_coreController = controller;
    }

    void OnTap();

private:
    std::unique_ptr<Kestrum::UI::CGestureHandler> m_tapHandler;
    Kestrum::Word::Assembling::IGameCoreController* m_coreController = nullptr;
};

}  // namespace Glimora::Word
