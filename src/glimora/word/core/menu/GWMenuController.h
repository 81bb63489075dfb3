// The menu scene's controller: sets up the main menu and the selection, hands them the player's
// progress as one snapshot, opens the view the game asked for, and starts a chosen puzzle.
#pragma once

#include <memory>
#include <vector>

#include "corvanta/cross_promo/view/CVCrossPromo.h"
#include "glimora/word/core/menu/IMenuCoreController.h"
#include "glimora/word/core/menu/IMenuSubController.h"
#include "glimora/word/core/menu/MenuData.h"
#include "kestrum/audio/SfxManager.h"
#include "kestrum/core/ISceneController.h"
#include "kestrum/generics/CMessenger.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/ui/views/CScreenManager.h"
#include "kestrum/word/assembling/core/ProgressData.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace Glimora::Word {

class GWMenuController : public Platform::ComponentOf<GWMenuController>,
                         public Kestrum::Core::ISceneController,
                         public IMenuCoreController {
public:
    GWMenuController() = default;
    GWMenuController(const GWMenuController& other)
        : ComponentOf(other),
          ISceneController(other),
          IMenuCoreController(other),
          m_subControllers(other.m_subControllers),
          m_mainMenu(other.m_mainMenu) {}
    void RemapReferences(const Platform::CloneMap& map) override {
        map.RemapAll(m_subControllers);
        map.Remap(m_mainMenu);
    }

    void InitSceneController(Kestrum::Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Kestrum::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;
    void ToGame(int stageIdx, int levelIdx, int subLevelIdx) override;

    template <class T>
    void BroadcastMenuEvent(T ev) {
        if (m_messenger) m_messenger->BroadcastMessage<T>(std::move(ev));
    }

    // The menu's view of the progress; a snapshot.
    static SelectModeData BuildSelectModeData(const Kestrum::Word::Assembling::GameProgressData& progress);

    Kestrum::Generic::CMessenger* Messenger() const { return m_messenger.get(); }
    const std::vector<IMenuSubController*>& Controllers() const { return m_controllers; }
    Corvanta::CrossPromo::CVCrossPromo* CrossPromo() const { return m_crossPromo; }

    // Scene data.
    std::vector<Platform::SceneObject*> m_subControllers;  // each carries one sub-controller
    Platform::SceneObject* m_mainMenu = nullptr;           // the main menu view's root

private:
    std::vector<IMenuSubController*> m_controllers;
    Kestrum::Serialization::GamePersisters* m_persisters = nullptr;
    Kestrum::Word::Assembling::WAPersister* m_persister = nullptr;
    std::unique_ptr<Kestrum::Generic::CMessenger> m_messenger;
    Kestrum::Audio::SfxManager* m_sfxManager = nullptr;
    Kestrum::UI::CScreenManager* m_screenManager = nullptr;
    Corvanta::CrossPromo::CVCrossPromo* m_crossPromo = nullptr;
    // Whether this menu scene has already shown the icons once the catalogue was in.
    bool m_crossPromoChecked = false;
};

}  // namespace Glimora::Word
