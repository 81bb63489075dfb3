/*
 * Adds one hook entry per event kind; since Handles is asked first, a repeated call for the same
 * kind changes nothing.
 */
#include "kestrum/extensions/PointerEventExt.h"

#include <utility>

namespace Kestrum::PointerEventExt {

void AddPointerEventListener(Platform::PointerEventHooks& trigger, Platform::PointerEventType eventType,
                             Platform::PointerEventCallback callback) {
    if (trigger.Handles(eventType)) return;
    trigger.entries.push_back({eventType, {std::move(callback)}});
}

}  // namespace Kestrum::PointerEventExt
