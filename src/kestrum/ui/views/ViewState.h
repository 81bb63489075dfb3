// The four moments of a screen's transition that listeners are told about.
#pragma once

namespace Kestrum::UI {

enum class ViewState : int { WillAppear = 0, DidAppear = 1, WillDisappear = 2, DidDisappear = 3 };

}  // namespace Kestrum::UI
