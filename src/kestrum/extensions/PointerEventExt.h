// Adds pointer-event listeners to an element's hook list, one entry per kind of event.
#pragma once

#include "platform/ui/PointerEvents.h"

namespace Kestrum::PointerEventExt {

// Appends an entry for eventType with callback as its only listener. When the list already has an
// entry for eventType, the callback is dropped: the first listener of a kind is the one that runs.
void AddPointerEventListener(Platform::PointerEventHooks& trigger, Platform::PointerEventType eventType,
                             Platform::PointerEventCallback callback);

}  // namespace Kestrum::PointerEventExt
