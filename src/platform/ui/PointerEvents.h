// Per-element pointer-event hooks: an element lists, per kind of event, the callbacks to run.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

enum class PointerEventType { Click, Down, Up, BeginDrag, Drag, EndDrag };

// What a pointer event tells its listeners; positions are screen pixels, y up.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;          // movement since the previous event of the same press
    Vector2 pressPosition;  // where the press began
    int pointerId = 0;
    bool dragging = false;

    PointerEventData() = default;
    PointerEventData(Vector2 position_, Vector2 delta_, Vector2 pressPosition_, int pointerId_, bool dragging_)
        : position(position_), delta(delta_), pressPosition(pressPosition_), pointerId(pointerId_),
          dragging(dragging_) {}
};

using PointerEventCallback = std::function<void(const PointerEventData&)>;

// The hook list of one element. The input dispatcher delivers an event to the nearest object,
// from the hit element upwards, whose list has an entry for the event's kind; every callback of
// the first such entry runs.
class PointerEventHooks : public ComponentOf<PointerEventHooks> {
public:
    struct Entry {
        PointerEventType eventType;
        std::vector<PointerEventCallback> callbacks;
    };

    std::vector<Entry> entries;

    bool Handles(PointerEventType type) const {
        for (const Entry& e : entries)
            if (e.eventType == type) return true;
        return false;
    }

    void Invoke(PointerEventType type, const PointerEventData& data) const {
        for (const Entry& e : entries)
            if (e.eventType == type) {
                // A callback may add hooks; run the list as it was.
                const auto callbacks = e.callbacks;
                for (const auto& callback : callbacks) callback(data);
                return;
            }
    }
};

}  // namespace Platform
