// Turns one element's pointer events into tap, swipe and press callbacks for the owner to subscribe to.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kestrum/ui/core/SwipeEventData.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerEvents.h"

namespace Kestrum::UI {

using OnTap = std::function<void()>;
using OnStartSwipe = std::function<void(const SwipeEventData& ev)>;
using OnSwiping = std::function<void(const SwipeEventData& ev)>;
using OnEndSwipe = std::function<void(const SwipeEventData& ev)>;
using OnStartPress = std::function<void()>;
using OnPressing = std::function<void(float dt)>;
using OnEndPress = std::function<void(float totalPressTime)>;

// No thresholds of its own: a swipe starts when the platform reports a drag. On one scene object the
// first handler that hooks an event kind is the only one that receives it. The hooks outlive the
// handler on the element; once the handler is gone they do nothing.
class CGestureHandler {
public:
    // Takes the object's hook component, adding one when it has none; nothing is hooked yet.
    explicit CGestureHandler(Platform::SceneObject& object);
    CGestureHandler(const CGestureHandler&) = delete;
    CGestureHandler& operator=(const CGestureHandler&) = delete;

    void SetTappable();
    // Begin-drag, drag and end-drag, in that order.
    void SetDraggable();
    // Pointer-up, then pointer-down.
    void SetPressable();
    // Per-frame call for press mode: the press time grows only while the owner calls this.
    void UpdateHandler(float dt);

    // Subscriber lists; every subscriber runs, in subscription order.
    std::vector<OnTap>& OnTapListeners() { return m_onTap; }
    std::vector<OnStartSwipe>& OnStartSwipeListeners() { return m_onStartSwipe; }
    std::vector<OnSwiping>& OnSwipingListeners() { return m_onSwiping; }
    std::vector<OnEndSwipe>& OnEndSwipeListeners() { return m_onEndSwipe; }
    std::vector<OnStartPress>& OnStartPressListeners() { return m_onStartPress; }
    std::vector<OnPressing>& OnPressingListeners() { return m_onPressing; }
    std::vector<OnEndPress>& OnEndPressListeners() { return m_onEndPress; }

    bool IsSwiping() const { return m_isSwiping; }
    bool IsDown() const { return m_onDown; }
    float PressTime() const { return m_pressTime; }
    Platform::PointerEventHooks& EventTrigger() const { return *m_eventTrigger; }

private:
    void Hook(Platform::PointerEventType type, void (CGestureHandler::*step)(const Platform::PointerEventData&));

    void Tap(const Platform::PointerEventData& data);
    void StartSwipe(const Platform::PointerEventData& data);
    void Swiping(const Platform::PointerEventData& data);
    void EndSwipe(const Platform::PointerEventData& data);
    void StartPress(const Platform::PointerEventData& data);
    void EndPress(const Platform::PointerEventData& data);

    Platform::PointerEventHooks* m_eventTrigger;
    bool m_isSwiping = false;
    bool m_onDown = false;
    float m_pressTime = 0.0f;
    // Expires with the handler, so hooks left on the element stop calling into it.
    std::shared_ptr<CGestureHandler*> m_alive;

    std::vector<OnTap> m_onTap;
    std::vector<OnStartSwipe> m_onStartSwipe;
    std::vector<OnSwiping> m_onSwiping;
    std::vector<OnEndSwipe> m_onEndSwipe;
    std::vector<OnStartPress> m_onStartPress;
    std::vector<OnPressing> m_onPressing;
    std::vector<OnEndPress> m_onEndPress;
};

// A handler made tappable with one listener.
class CTapHandler {
public:
    CTapHandler(Platform::SceneObject& object, OnTap listener);

    const std::vector<OnTap>& OnTapListeners() { return m_gesture.OnTapListeners(); }
    // Adds to the listeners; it never replaces them.
    void AddOnTapListener(OnTap listener) { m_gesture.OnTapListeners().push_back(std::move(listener)); }
    CGestureHandler& Gesture() { return m_gesture; }

private:
    CGestureHandler m_gesture;
};

}  // namespace Kestrum::UI
