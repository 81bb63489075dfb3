/*
 * Starts the menu scene, drives its sub-controllers each frame and leaves for the game.
 * InitSceneController looks up the engine's systems, initialises the sub-controllers and then
 * broadcasts the progress; StartSceneController opens a screen through the manager found there.
 * UpdateSceneController passes the frame time on and waits for the cross-promotion catalogue.
 * Chosen indices reach the game through the progress store, since the scene load itself carries
 * only a scene id.
 */
#include "glimora/word/core/menu/GWMenuController.h"

#include <algorithm>

#include "kestrum/audio/AudioSystem.h"
#include "kestrum/core/ISceneStarter.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/generics/IObserver.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Glimora::Word {

using Kestrum::Word::Assembling::Constants;

void GWMenuController::InitSceneController(Kestrum::Core::ISceneStarter& sceneStarter) {
    Platform::World& world = *GetWorld();
    // Created before the sub-controllers are set up, because those that observe are added to it in
    // the loop below.
    m_messenger = std::make_unique<Kestrum::Generic::CMessenger>(world.GetLog());
    if (Kestrum::Core::KesEngine* engine = sceneStarter.Engine()) {
        m_persisters = engine->GetSystem<Kestrum::Serialization::GamePersisters>();
        if (m_persisters) m_persister = m_persisters->GetPersister<Kestrum::Word::Assembling::WAPersister>();
        if (auto* audio = engine->GetSystem<Kestrum::Audio::AudioSystem>())
            m_sfxManager = audio->GetManager<Kestrum::Audio::SfxManager>();
    }
    if (m_persister == nullptr) world.GetLog().Error("the menu finds no progress store");
    // Without a progress store the sound effects play at full volume; with one, its switch decides
    // between 1 and 0.
    if (m_sfxManager) m_sfxManager->SetVolume(m_persister == nullptr || m_persister->IsSfxOn() ? 1.0f : 0.0f);
    m_screenManager = sceneStarter.GetController<Kestrum::UI::CScreenManager>();
    if (Kestrum::Core::KesEngine* engine = sceneStarter.Engine())
        m_crossPromo = engine->GetSystem<Corvanta::CrossPromo::CVCrossPromo>();

    for (Platform::SceneObject* object : m_subControllers) {
        auto* controller = object ? object->GetComponent<IMenuSubController>() : nullptr;
        if (controller == nullptr) {
            world.GetLog().Error("menu sub-controller " + (object ? object->Name() : std::string("null")) +
                                 " has no sub-controller");
            continue;
        }
        // The back pointer is set first, so that a sub-controller can already reach this menu
        // inside its InitSubMenu.
        controller->SetMenuController(this);
        controller->InitSubMenu(sceneStarter);
        m_controllers.push_back(controller);
        // Observing is optional: a sub-controller without the observer interface is still updated
        // each frame but receives no broadcasts.
        if (auto* observer = dynamic_cast<Kestrum::Generic::IObserver<>*>(controller)) m_messenger->AddObserver(observer);
    }
    // Sent only after the loop, when every observer has been added; sent earlier, it would miss
    // the later ones. Without a store nothing is broadcast.
    if (m_persister) BroadcastMenuEvent(BuildSelectModeData(m_persister->Progress()));
}

void GWMenuController::StartSceneController(Kestrum::Core::ISceneStarter& /*sceneStarter*/) {
    if (m_screenManager == nullptr) return;
    m_screenManager->ShowScreen(m_persister ? m_persister->SelectedScreenMenu() : std::string(Constants::ScreenMenuMain),
                                true);
}

void GWMenuController::UpdateSceneController(float dt) {
    for (IMenuSubController* controller : m_controllers) controller->UpdateSubMenu(dt);
    // Once per menu scene, as soon as the catalogue is in: the icons appear if the main menu shows.
    if (m_crossPromoChecked || m_crossPromo == nullptr || !m_crossPromo->IsDownloaded()) return;
    // Set before the main menu is looked at: if another view is showing when the catalogue
    // arrives, the icons are not tried again in this scene.
    m_crossPromoChecked = true;
    if (m_mainMenu != nullptr && m_mainMenu->ActiveSelf()) {
        // The callback captures this local pointer and not the controller, so it does not depend
        // on the controller still existing when it runs.
        Corvanta::CrossPromo::CVCrossPromo* crossPromo = m_crossPromo;
        crossPromo->TryShow([crossPromo] { crossPromo->SetVisibleIconGroup(true); });
    }
}

void GWMenuController::ToGame(int stageIdx, int levelIdx, int subLevelIdx) {
    if (m_persister) {
        m_persister->SetStageIdx(stageIdx);
        m_persister->SetLevelIdx(levelIdx);
        m_persister->SetSubLevelIdx(subLevelIdx);
    }
    GetWorld()->LoadScene(Constants::SceneGameId);
}

// Copies the progress level by level into menu data, keeping the order of stages, levels and
// sublevels, so the current indices passed along at the end still point to the same entries. Later
// changes to the progress do not show in the result.
SelectModeData GWMenuController::BuildSelectModeData(const Kestrum::Word::Assembling::GameProgressData& progress) {
    std::vector<MenuStageData> stages;
    for (const auto& stage : progress.Stages) {
        std::vector<MenuLevelData> levels;
        for (const auto& level : stage.Levels) {
            std::vector<MenuSubLevelData> subLevels;
            for (const auto& subLevel : level.SubLevels) subLevels.emplace_back(subLevel.HasUnlocked, subLevel.HasComplete);
            // A level is complete when all its sublevels are: two done out of three is not enough.
            // A level with no sublevels counts as complete.
            const bool complete = std::all_of(level.SubLevels.begin(), level.SubLevels.end(),
                                              [](const auto& subLevel) { return subLevel.HasComplete; });
            levels.emplace_back(level.Identity, level.HasUnlocked, complete, std::move(subLevels));
        }
        stages.emplace_back(stage.StaticData, std::move(levels));
    }
    return SelectModeData(std::move(stages), progress.CurStage, progress.CurLevel, progress.CurSubLevel);
}

}  // namespace Glimora::Word
