/*
 * Turns pointer positions and key presses into events on scene objects. PointerDown finds the
 * object under the pointer and remembers it by pointer id; the moves and the release that follow
 * work from that stored press, and only a click needs a second hit test. A stored object may
 * vanish between two events, so it is looked up in the world by address before a later event
 * relies on it. Keys take a separate path, through a stack of handlers.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <exception>

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Platform {

namespace {

constexpr std::size_t kDeliveredKept = 256;

bool IsRaycastTarget(const Element& element) {
    // The casts are unchecked, so Kind() must match the element's real class.
    switch (element.Kind()) {
        case ElementKind::Image: return static_cast<const Image&>(element).raycastTarget;
        case ElementKind::RawImage: return static_cast<const RawImage&>(element).raycastTarget;
        case ElementKind::Text: return static_cast<const Text&>(element).raycastTarget;
        case ElementKind::Mesh: return false;  // drawn only, like the swipe line
    }
    return false;
}

// One enabled element that is a raycast target is enough; disabled components are passed over.
bool TakesPointerEvents(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (const auto* element = dynamic_cast<const Element*>(component.get()); element && IsRaycastTarget(*element))
            return true;
    }
    return false;
}

// Later in hierarchy order is drawn later, so on top: the last hit wins.
void FindTopmost(SceneObject& object, Vector2 point, SceneObject*& topmost) {
    // An inactive object hides its whole subtree from the pointer.
    if (!object.ActiveSelf()) return;
    if (const auto* group = object.GetComponent<ElementGroup>(); group && group->Enabled() && !group->blocksRaycasts)
        return;  // events pass through the whole subtree
    // A miss here does not end the search: children are tested even where they reach outside their
    // parent's rectangle, and a hit child replaces its parent.
    if (TakesPointerEvents(object) && ContainsScreenPoint(object.Rect(), point)) topmost = &object;
    for (const auto& child : object.Children()) FindTopmost(*child, point, topmost);
}

// The visitor returns false at the wanted object, so a walk cut short means found. Only addresses
// are compared, so wanted may point to an object that no longer exists.
bool Contains(const SceneObject& root, const SceneObject* wanted) {
    return !root.VisitSubtree(true, [wanted](const SceneObject& o) { return &o != wanted; });
}

}  // namespace

SceneObject* InputSystem::Raycast(Vector2 screenPos) const {
    SceneObject* topmost = nullptr;
    // topmost carries over from root to root, so a hit in a later root beats one in an earlier
    // root.
    for (const auto& root : m_world.Roots()) FindTopmost(*root, screenPos, topmost);
    return topmost;
}

// The search starts at the hit object itself, and a disabled hook component lets the event go on
// to the parent. A null hit gives null, which Deliver ignores.
SceneObject* InputSystem::HandlerFor(SceneObject* hit, PointerEventType type) {
    for (SceneObject* o = hit; o != nullptr; o = o->Parent())
        if (const auto* hooks = o->GetComponent<PointerEventHooks>(); hooks && hooks->Enabled() && hooks->Handles(type))
            return o;
    return nullptr;
}

// The address must be found in the tree before the object is read, because the pointer may be
// stale. Objects that are inactive or waiting to be destroyed count as gone.
bool InputSystem::StillThere(const SceneObject* object) const {
    if (object == nullptr) return false;
    for (const auto& root : m_world.Roots())
        if (Contains(*root, object)) return !object->IsDestroyPending() && object->ActiveInHierarchy();
    return false;
}

void InputSystem::Deliver(SceneObject* handler, PointerEventType type, const PointerEventData& data) {
    if (handler == nullptr) return;
    // Entries are matched by name, so drags in a row to two objects of the same name share one.
    // Forty such drags leave one entry with count 40 and the latest position.
    if (type == PointerEventType::Drag && !m_delivered.empty() && m_delivered.back().type == type &&
        m_delivered.back().objectName == handler->Name()) {
        ++m_delivered.back().count;
        m_delivered.back().position = data.position;
    } else {
        m_delivered.push_back({type, handler->Name(), data.position});
        if (m_delivered.size() > kDeliveredKept) m_delivered.erase(m_delivered.begin());
    }
    const auto* hooks = handler->GetComponent<PointerEventHooks>();
    // An exception ends here, in the log, so the rest of the pointer handling still runs.
    try {
        hooks->Invoke(type, data);
    } catch (const std::exception& e) {
        m_world.GetLog().Error("Exception in a pointer event hook on '" + handler->Name() + "': " + e.what());
    } catch (...) {
        m_world.GetLog().Error("Exception in a pointer event hook on '" + handler->Name() + "'");
    }
}

void InputSystem::PointerDown(int pointerId, Vector2 screenPos) {
    // The old press gets its Up, and its EndDrag or click if due, before the new one takes its
    // place.
    if (m_presses.count(pointerId)) PointerUp(pointerId, screenPos);  // a lost release
    Press press;
    press.pressed = Raycast(screenPos);
    press.downHandler = HandlerFor(press.pressed, PointerEventType::Down);
    press.pressPosition = press.lastPosition = screenPos;
    m_presses[pointerId] = press;
    Deliver(press.downHandler, PointerEventType::Down, {screenPos, {}, screenPos, pointerId, false});
}

void InputSystem::PointerMove(int pointerId, Vector2 screenPos) {
    const auto it = m_presses.find(pointerId);
    if (it == m_presses.end()) return;
    Press& press = it->second;
    const Vector2 delta = screenPos - press.lastPosition;
    press.lastPosition = screenPos;
    if (!StillThere(press.pressed)) press.pressed = nullptr;
    if (!press.dragging) {
        // The distance is measured from the press, not from the last move. With a threshold of 10,
        // a press at (100, 100) is still a press at (110, 100) and becomes a drag at (111, 100).
        // After that it stays a drag, even if the pointer comes back.
        if ((screenPos - press.pressPosition).Length() <= dragThresholdPixels) return;
        press.dragging = true;
        Deliver(HandlerFor(press.pressed, PointerEventType::BeginDrag), PointerEventType::BeginDrag,
                {screenPos, delta, press.pressPosition, pointerId, true});
        // Chosen once and kept for the whole drag, wherever the pointer goes. The move that starts
        // the drag sends both BeginDrag and Drag, possibly to different objects.
        press.dragHandler = HandlerFor(press.pressed, PointerEventType::Drag);
    }
    if (!StillThere(press.dragHandler)) press.dragHandler = nullptr;
    Deliver(press.dragHandler, PointerEventType::Drag, {screenPos, delta, press.pressPosition, pointerId, true});
}

void InputSystem::PointerUp(int pointerId, Vector2 screenPos) {
    const auto it = m_presses.find(pointerId);
    if (it == m_presses.end()) return;
    // Copied and erased before any hook runs, so a hook that calls back in finds this press
    // already ended.
    const Press press = it->second;
    m_presses.erase(it);
    const PointerEventData data{screenPos, screenPos - press.lastPosition, press.pressPosition, pointerId, press.dragging};
    SceneObject* pressed = StillThere(press.pressed) ? press.pressed : nullptr;
    if (StillThere(press.downHandler)) Deliver(press.downHandler, PointerEventType::Up, data);
    if (press.dragging) {
        Deliver(HandlerFor(pressed, PointerEventType::EndDrag), PointerEventType::EndDrag, data);
        return;  // a drag is never a click
    }
    // A click needs the release over the element that was pressed.
    SceneObject* released = Raycast(screenPos);
    // The elements hit are compared, not their handlers: pressing one child of a button and
    // releasing over another is no click.
    if (pressed != nullptr && released == pressed) Deliver(HandlerFor(pressed, PointerEventType::Click), PointerEventType::Click, data);
}

void InputSystem::CancelPointers() {
    for (auto& [id, press] : m_presses) {
        // There is no new position to report, so the last known one is sent with a zero delta.
        const PointerEventData data{press.lastPosition, {}, press.pressPosition, id, press.dragging};
        if (StillThere(press.downHandler)) Deliver(press.downHandler, PointerEventType::Up, data);
        if (press.dragging && StillThere(press.pressed))
            Deliver(HandlerFor(press.pressed, PointerEventType::EndDrag), PointerEventType::EndDrag, data);
    }
    m_presses.clear();
}

void InputSystem::Key(const KeyEvent& key) {
    for (auto it = m_keyHandlers.rbegin(); it != m_keyHandlers.rend(); ++it)
        if ((*it)->OnKey(key)) return;
}

// Handlers are not owned: each must be removed before it is destroyed. Null is refused because Key
// calls the entries unchecked.
void InputSystem::PushKeyHandler(IKeyHandler* handler) {
    if (handler != nullptr) m_keyHandlers.push_back(handler);
}

// Erases every entry for the handler, so one pushed twice is gone after one call.
void InputSystem::RemoveKeyHandler(IKeyHandler* handler) { std::erase(m_keyHandlers, handler); }

}  // namespace Platform
