#include "glimora/word/core/menu/GWScrollContentBase.h"

#include "glimora/word/core/menu/GWSelectModeController.h"

namespace Glimora::Word {

void GWScrollContentBase::InitContentBase(GWSelectModeController& selectMode, ISelectModeStage& stageContent) {
    m_selectModeController = &selectMode;
    m_stageContent = &stageContent;
    // On one element the first hook of a kind is the only one ever called: hook once.
    if (m_gestureHandler) return;
    m_gestureHandler = std::make_unique<Kestrum::UI::CGestureHandler>(Owner());
    m_gestureHandler->SetDraggable();
    m_gestureHandler->SetTappable();
    m_gestureHandler->OnSwipingListeners().push_back([this](const Kestrum::UI::SwipeEventData& ev) {
        if (m_selectModeController) m_selectModeController->OnSwiping(ev);
    });
    m_gestureHandler->OnTapListeners().push_back([this] { OnTap(); });
}

}  // namespace Glimora::Word
