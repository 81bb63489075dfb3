// What the items of a stage panel (level pictures, sub-level buttons) share: a tap of their own,
// and drags that move the selection's column.
#pragma once

#include <memory>

#include "kestrum/ui/core/CGestureHandler.h"
#include "platform/scene/Component.h"

namespace Glimora::Word {

class GWSelectModeController;
class ISelectModeStage;

class GWScrollContentBase : public Platform::Component {
public:
    GWScrollContentBase() = default;
    // A copy is not set up: it makes its own gesture handler when it is.
    GWScrollContentBase(const GWScrollContentBase& other) : Component(other) {}

    // Hooks the item's taps to OnTap and its drags to the column. Only the moves of a drag are
    // passed on, so a drag that starts on an item moves the column without starting a scroll of
    // its own (no coasting after it). Set up again, the item keeps its first hooks.
    virtual void InitContentBase(GWSelectModeController& selectMode, ISelectModeStage& stageContent);
    virtual void OnTap() = 0;

    ISelectModeStage* StageContent() const { return m_stageContent; }

protected:
    GWSelectModeController* m_selectModeController = nullptr;
    ISelectModeStage* m_stageContent = nullptr;
    std::unique_ptr<Kestrum::UI::CGestureHandler> m_gestureHandler;
};

}  // namespace Glimora::Word
