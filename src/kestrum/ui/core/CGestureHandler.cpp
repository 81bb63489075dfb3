/*
 * Pointer events reach this code through hooks on the element, each bound to one private step that
 * updates the swipe or press state and then runs the matching subscriber list. Nothing arrives
 * until one of the Set methods has hooked its events. Tap depends on the swipe flag, and the press
 * time on UpdateHandler being called between down and up.
 */
#include "kestrum/ui/core/CGestureHandler.h"

#include <utility>

#include "kestrum/extensions/PointerEventExt.h"

namespace Kestrum::UI {

namespace {

// Runs the list as it was when the event came in: a subscriber may subscribe more.
template <class Listener, class... Args>
void Notify(const std::vector<Listener>& listeners, const Args&... args) {
    // Iterating the live vector would break if a listener subscribed another, because growth can
    // move its elements.
    const auto snapshot = listeners;
    for (const auto& listener : snapshot)
        if (listener) listener(args...);
}

SwipeEventData ToSwipe(const Platform::PointerEventData& data) { return {data.delta, data.position}; }

}  // namespace

CGestureHandler::CGestureHandler(Platform::SceneObject& object) : m_alive(std::make_shared<CGestureHandler*>(this)) {
    m_eventTrigger = object.GetComponent<Platform::PointerEventHooks>();
    if (m_eventTrigger == nullptr) m_eventTrigger = &object.AddComponent<Platform::PointerEventHooks>();
}

void CGestureHandler::Hook(Platform::PointerEventType type,
                           void (CGestureHandler::*step)(const Platform::PointerEventData&)) {
    // The hook captures a weak pointer; a shared one would keep the token alive after the handler
    // had gone, and the check in the hook would no longer detect that.
    std::weak_ptr<CGestureHandler*> alive = m_alive;
    PointerEventExt::AddPointerEventListener(*m_eventTrigger, type,
                                             [alive, step](const Platform::PointerEventData& data) {
                                                 if (const auto handler = alive.lock()) ((*handler)->*step)(data);
                                             });
}

void CGestureHandler::SetTappable() { Hook(Platform::PointerEventType::Click, &CGestureHandler::Tap); }

void CGestureHandler::SetDraggable() {
    Hook(Platform::PointerEventType::BeginDrag, &CGestureHandler::StartSwipe);
    Hook(Platform::PointerEventType::Drag, &CGestureHandler::Swiping);
    Hook(Platform::PointerEventType::EndDrag, &CGestureHandler::EndSwipe);
}

void CGestureHandler::SetPressable() {
    Hook(Platform::PointerEventType::Up, &CGestureHandler::EndPress);
    Hook(Platform::PointerEventType::Down, &CGestureHandler::StartPress);
}

void CGestureHandler::UpdateHandler(float dt) {
    // Time counts only between pointer-down and pointer-up.
    if (!m_onDown) return;
    m_pressTime += dt;
    Notify(m_onPressing, dt);
}

void CGestureHandler::Tap(const Platform::PointerEventData&) {
    // A click reported at the release of a drag, before its end, is not a tap.
    if (m_isSwiping) return;
    Notify(m_onTap);
}

void CGestureHandler::StartSwipe(const Platform::PointerEventData& data) {
    m_isSwiping = true;
    Notify(m_onStartSwipe, ToSwipe(data));
}

void CGestureHandler::Swiping(const Platform::PointerEventData& data) { Notify(m_onSwiping, ToSwipe(data)); }

void CGestureHandler::EndSwipe(const Platform::PointerEventData& data) {
    // Listeners run before the flag is cleared, so they still see IsSwiping() as true, and a click
    // raised meanwhile is still ignored.
    Notify(m_onEndSwipe, ToSwipe(data));
    m_isSwiping = false;
}

void CGestureHandler::StartPress(const Platform::PointerEventData&) {
    m_onDown = true;
    Notify(m_onStartPress);
}

void CGestureHandler::EndPress(const Platform::PointerEventData&) {
    m_onDown = false;
    if (m_onEndPress.empty()) return;
    // The total is copied and the counter reset first, so a listener receives the full time while
    // PressTime() already reads 0.
    const float total = m_pressTime;
    m_pressTime = 0.0f;
    Notify(m_onEndPress, total);
}

CTapHandler::CTapHandler(Platform::SceneObject& object, OnTap listener) : m_gesture(object) {
    // The hook looks up the listener list when a click comes in, so a listener added after hooking
    // is still called.
    m_gesture.SetTappable();
    m_gesture.OnTapListeners().push_back(std::move(listener));
}

}  // namespace Kestrum::UI
