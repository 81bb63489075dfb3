// Keeps a scene's screens by identifier, the stack of screens shown, the listeners, and one tween
// group that plays every transition.
#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "kestrum/core/ISceneStarter.h"
#include "kestrum/tween/core/CTweenChainer.h"
#include "kestrum/tween/core/TweenPlayer.h"
#include "kestrum/ui/views/IView.h"
#include "kestrum/ui/views/IViewComponent.h"
#include "kestrum/ui/views/IViewListener.h"
#include "kestrum/ui/views/IViewManager.h"
#include "platform/core/Log.h"

namespace Kestrum::UI {

// Not stackable: one screen at a time, and every switch is refused while a transition runs.
// Stackable: screens are shown on top of each other and switches are accepted at any time; the
// Did... moments of overlapping transitions all arrive when the last of their tweens has ended.
class CViewManager : public IViewManager {
public:
    // Set-up errors (two screens with one identifier, a missing view component) go to log.
    CViewManager(Tween::TweenerType transitionType, bool isStackable, std::string showTweenId, std::string hideTweenId,
                 Platform::Log& log);
    // The transition callbacks point back at this manager.
    CViewManager(const CViewManager&) = delete;
    CViewManager& operator=(const CViewManager&) = delete;

    // Sets up each component in order (screens register, navigators hook their taps), then StartView.
    void SetupViewComponents(Core::ISceneStarter& sceneStarter, std::span<IViewComponent* const> vcs);
    // For each screen in registration order: a default one is shown (its show tweens play, if it
    // has any), any other is hidden at once.
    void StartView();

    bool IsTransitioning() const override { return m_tweener.IsPlaying(); }
    // The first screen registered under an identifier keeps it.
    void AddView(IView& view, bool isDefault) override;
    void AddViewListener(IViewListener& listener) override;
    bool SwitchView(const std::string& viewId, bool flag) override;
    void OnSwitchedView(const std::string& viewId, ViewState state) override;
    void UpdateViewManager(float dt) override { m_tweener.Update(dt); }

    // The screen registered under exactly this identifier, or nullptr.
    IView* FindView(const std::string& viewId) const;
    // The screens shown, in the order they were shown: the most recent is last.
    const std::vector<IView*>& Showings() const { return m_showings; }
    bool IsStackable() const { return m_isStackable; }

private:
    // Plays the screen's tweens of the show or hide identifier; without any, it jumps to the new
    // state and nobody hears of it.
    void ShowView(IView& view, bool flag);

    std::unordered_map<std::string, IView*> m_views;
    std::vector<IView*> m_registrationOrder;      // StartView walks the screens in this order
    std::vector<IView*> m_showings;               // a stack: the top is at the back
    std::vector<IViewListener*> m_viewListeners;  // a set, in registration order
    Tween::CTweenChainer m_tweener;
    bool m_isStackable;
    std::string m_showTweenId;
    std::string m_hideTweenId;
    Platform::Log& m_log;
};

}  // namespace Kestrum::UI
