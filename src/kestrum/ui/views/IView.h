// A screen as its manager sees it: its scene data, its transition tweens and its visibility.
#pragma once

#include <vector>

#include "kestrum/tween/core/ITween.h"
#include "kestrum/ui/views/ViewData.h"

namespace Kestrum::UI {

class IView {
public:
    virtual ~IView() = default;
    // The record's type is named with its namespace: inside a view, ViewData is this property.
    virtual const UI::ViewData& ViewData() const = 0;
    // Every tween that may play when the screen is shown or hidden, selected by identifier.
    virtual const std::vector<Tween::ITween*>& Tweens() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace Kestrum::UI
