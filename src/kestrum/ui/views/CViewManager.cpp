#include "kestrum/ui/views/CViewManager.h"

#include <algorithm>
#include <utility>

#include "kestrum/extensions/StringExt.h"

namespace Kestrum::UI {

CViewManager::CViewManager(Tween::TweenerType transitionType, bool isStackable, std::string showTweenId,
                           std::string hideTweenId, Platform::Log& log)
    : m_tweener(transitionType),
      m_isStackable(isStackable),
      m_showTweenId(std::move(showTweenId)),
      m_hideTweenId(std::move(hideTweenId)),
      m_log(log) {}

void CViewManager::SetupViewComponents(Core::ISceneStarter& sceneStarter, std::span<IViewComponent* const> vcs) {
    for (std::size_t i = 0; i < vcs.size(); ++i) {
        if (vcs[i] == nullptr) {
            m_log.Error("view component " + std::to_string(i) + " is missing");
            continue;
        }
        vcs[i]->Setup(sceneStarter, *this);
    }
    StartView();
}

void CViewManager::StartView() {
    for (IView* view : m_registrationOrder) {
        if (view->ViewData().m_isDefault) ShowView(*view, true);
        else view->SetVisible(false);
    }
}

void CViewManager::AddView(IView& view, bool /*isDefault*/) {
    const std::string& viewId = view.ViewData().m_viewId;
    const auto [it, added] = m_views.emplace(viewId, &view);
    if (!added) {
        // A screen listed twice is still the one screen; another screen under a taken name is not.
        if (it->second != &view) m_log.Error("two screens are called " + viewId);
        return;
    }
    m_registrationOrder.push_back(&view);
    for (Tween::ITween* tween : view.Tweens())
        if (tween != nullptr) tween->Setup();
}

void CViewManager::AddViewListener(IViewListener& listener) {
    if (std::find(m_viewListeners.begin(), m_viewListeners.end(), &listener) == m_viewListeners.end())
        m_viewListeners.push_back(&listener);
}

IView* CViewManager::FindView(const std::string& viewId) const {
    const auto it = m_views.find(viewId);
    return it == m_views.end() ? nullptr : it->second;
}

bool CViewManager::SwitchView(const std::string& viewId, bool flag) {
    IView* view = FindView(viewId);
    if (view == nullptr) return false;
    if (view->Visible() == flag) return false;
    if (IsTransitioning() && !m_isStackable) return false;
    if (flag && !m_isStackable && !m_showings.empty()) ShowView(*m_showings.back(), false);
    ShowView(*view, flag);
    return true;
}

void CViewManager::OnSwitchedView(const std::string& viewId, ViewState state) {
    // A listener may register another while it is told; that one hears the next moment.
    const std::vector<IViewListener*> listeners = m_viewListeners;
    for (IViewListener* listener : listeners) listener->OnChangeVisibility(viewId, state);
}

void CViewManager::ShowView(IView& view, bool flag) {
    const std::string& tweenId = flag ? m_showTweenId : m_hideTweenId;
    std::vector<Tween::ITween*> selected;
    for (Tween::ITween* tween : view.Tweens())
        if (tween != nullptr && StringExt::IsEqual(tween->TweenId(), tweenId)) selected.push_back(tween);

    if (selected.empty()) {
        view.SetVisible(flag);
    } else {
        // A screen being hidden stays visible while its tweens run.
        if (flag) view.SetVisible(true);
        // Copied: the callback outlives this call.
        const std::string viewId = view.ViewData().m_viewId;
        OnSwitchedView(viewId, flag ? ViewState::WillAppear : ViewState::WillDisappear);
        m_tweener.PlayOnly(selected, [this, &view, viewId, flag] {
            // Hidden before it is heard of, so a listener that hears DidDisappear finds it gone.
            if (!flag) view.SetVisible(false);
            OnSwitchedView(viewId, flag ? ViewState::DidAppear : ViewState::DidDisappear);
        });
    }

    if (flag) {
        m_showings.push_back(&view);
    } else if (!m_showings.empty()) {
        // The stack only records the order of showing: a hide takes the most recent entry, and a
        // screen made visible by other code may be hidden with nothing recorded.
        m_showings.pop_back();
    }
}

}  // namespace Kestrum::UI
