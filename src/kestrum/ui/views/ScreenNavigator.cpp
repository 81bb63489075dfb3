/*
 * Turns taps into screen switches and mirrors one screen's transitions onto a list of objects.
 * Setup stores the manager and hooks the tap; from then on OnTap sends requests to the manager,
 * and OnChangeVisibility receives the moments it announces.
 */
#include "kestrum/ui/views/ScreenNavigator.h"

#include "kestrum/audio/AudioSystem.h"
#include "kestrum/core/KesEngine.h"
#include "platform/scene/World.h"

namespace Kestrum::UI {

namespace {

// A missing engine or audio system ends in nullptr, which callers must expect.
Audio::SfxManager* FindSfxManager(const Core::ISceneStarter& sceneStarter) {
    const Core::KesEngine* engine = sceneStarter.Engine();
    const Audio::AudioSystem* audio = engine ? engine->GetSystem<Audio::AudioSystem>() : nullptr;
    return audio ? audio->GetManager<Audio::SfxManager>() : nullptr;
}

bool IsAppearing(ViewState state) { return state == ViewState::WillAppear || state == ViewState::DidAppear; }

}  // namespace

void ScreenNavigator::Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) {
    m_sfxManager = FindSfxManager(sceneStarter);
    if (m_sfxManager == nullptr) ReportError("has no sound effects manager");
    m_viewManager = &viewManager;
    // Set up again, it keeps its first handler: on an element the first hook of a kind is the only
    // one that is ever called.
    if (m_tapHandler == nullptr) {
        m_tapHandler = std::make_unique<CGestureHandler>(Owner());
        m_tapHandler->SetTappable();
        // OnTap is virtual, so a derived navigator's override runs here.
        m_tapHandler->OnTapListeners().push_back([this] { OnTap(); });
    }
    // Decided at set-up: a list that is empty now leaves the navigator unregistered, even if
    // objects are added later.
    if (!m_listeners.empty()) viewManager.AddViewListener(*this);
}

void ScreenNavigator::OnChangeVisibility(const std::string& viewId, ViewState state) {
    if (viewId != m_data.m_viewId) return;
    // The Did moments repeat the state set by the matching Will moment. A screen switched without
    // tweens announces nothing, so these objects then stay as they are.
    const bool active = IsAppearing(state);
    for (Platform::SceneObject* object : m_listeners)
        if (object != nullptr) object->SetActive(active);
}

void ScreenNavigator::OnTap() {
    if (m_viewManager == nullptr) {
        ReportError("is tapped before it is set up");
        return;
    }
    // Refused for an unknown screen, one already in the wanted state, or during a transition when
    // screens are not stackable.
    if (!m_viewManager->SwitchView(m_data.m_viewId, m_data.m_flag)) return;
    if (m_sfxManager != nullptr) m_sfxManager->PlaySound(m_data.m_sfx);
}

void ScreenNavigator::ReportError(const std::string& problem) const {
    if (Platform::World* world = GetWorld()) world->GetLog().Error("ScreenNavigator on '" + Owner().Name() + "' " + problem);
}

}  // namespace Kestrum::UI
