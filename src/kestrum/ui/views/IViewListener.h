// Hears every screen's transitions from the manager it registered with.
#pragma once

#include <string>

#include "kestrum/ui/views/ViewState.h"

namespace Kestrum::UI {

class IViewListener {
public:
    virtual ~IViewListener() = default;
    // Told about every screen; a listener picks out the identifiers it cares about.
    virtual void OnChangeVisibility(const std::string& viewId, ViewState state) = 0;
};

}  // namespace Kestrum::UI
