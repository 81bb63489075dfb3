// A screen: a scene object that its manager shows and hides, with the tweens of its subtree as
// the transitions.
#pragma once

#include <vector>

#include "kestrum/tween/core/ITween.h"
#include "kestrum/ui/views/IView.h"
#include "kestrum/ui/views/ViewComponent.h"
#include "platform/scene/SceneObject.h"

namespace Kestrum::UI {

class CScreen : public Platform::ComponentOf<CScreen, ViewComponent>, public IView {
public:
    CScreen() = default;
    // A copy takes the scene data only; it collects its own tweens when it is set up.
    CScreen(const CScreen& other) : ComponentOf(other), IView(other), m_data(other.m_data) {}

    // Collects every tween of the screen's subtree, inactive objects included, and registers with
    // the manager, which sets the tweens up.
    void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) override;

    const UI::ViewData& ViewData() const override { return m_data; }
    const std::vector<Tween::ITween*>& Tweens() const override { return m_tweens; }
    // The screen object's own flag: a screen under an inactive parent still counts as shown.
    bool Visible() const override { return Owner().ActiveSelf(); }
    void SetVisible(bool visible) override { Owner().SetActive(visible); }

    // The manager it was set up with, or nullptr before that.
    IViewManager* ViewManager() const { return m_viewManager; }

    UI::ViewData m_data;  // scene data

private:
    IViewManager* m_viewManager = nullptr;
    std::vector<Tween::ITween*> m_tweens;
};

}  // namespace Kestrum::UI
