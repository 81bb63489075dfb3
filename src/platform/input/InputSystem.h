// Pointer and keyboard input: raycasts to the topmost element that takes events, delivers pointer
// events to the nearest object with a hook for them, tells press from drag, and hands keys to
// the focused handler.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/PointerEvents.h"

namespace Platform {

class World;
class SceneObject;

// A key as the game sees it: a name ("left", "return", "a", "f5"...) and whether it went down.
struct KeyEvent {
    std::string key;
    bool down = true;

    KeyEvent() = default;
    KeyEvent(std::string key_, bool down_) : key(std::move(key_)), down(down_) {}
};

class IKeyHandler {
public:
    virtual ~IKeyHandler() = default;
    // True when the key was used.
    virtual bool OnKey(const KeyEvent& key) = 0;
};

// One delivered pointer event, for diagnostics and scripted runs.
struct DeliveredEvent {
    PointerEventType type;
    std::string objectName;  // the object whose hook ran
    Vector2 position;
    int count = 1;  // drags to one object in a row are one entry: their number follows the frame rate
};

class InputSystem {
public:
    explicit InputSystem(World& world) : m_world(world) {}

    // Screen pixels, y up. A press that moves further than the drag threshold becomes a drag;
    // a release over the pressed element that never dragged is a click.
    void PointerDown(int pointerId, Vector2 screenPos);
    void PointerMove(int pointerId, Vector2 screenPos);
    void PointerUp(int pointerId, Vector2 screenPos);
    // Ends every press without a click (the window lost focus, say).
    void CancelPointers();

    void Key(const KeyEvent& key);
    // Keys go to the most recently pushed handler that takes them.
    void PushKeyHandler(IKeyHandler* handler);
    void RemoveKeyHandler(IKeyHandler* handler);

    // The topmost element under the point that takes pointer events, or nullptr.
    SceneObject* Raycast(Vector2 screenPos) const;
    // The nearest object from the element upwards whose hooks handle the kind, or nullptr.
    static SceneObject* HandlerFor(SceneObject* hit, PointerEventType type);

    float dragThresholdPixels = 10.0f;

    // Every event delivered so far, in order (kept short: the last 256).
    const std::vector<DeliveredEvent>& Delivered() const { return m_delivered; }

private:
    struct Press {
        SceneObject* pressed = nullptr;      // the hit element at the press
        SceneObject* downHandler = nullptr;  // who got the down event
        SceneObject* dragHandler = nullptr;  // who receives the drag events, once dragging
        Vector2 pressPosition;
        Vector2 lastPosition;
        bool dragging = false;
    };

    void Deliver(SceneObject* handler, PointerEventType type, const PointerEventData& data);
    bool StillThere(const SceneObject* object) const;

    World& m_world;
    std::map<int, Press> m_presses;
    std::vector<IKeyHandler*> m_keyHandlers;
    std::vector<DeliveredEvent> m_delivered;
};

}  // namespace Platform
