// The engine of one tween: an adapter to its element, a reusable value record and, while it
// plays, the sequencer of its steps.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kestrum/tween/core/TweenLerper.h"
#include "kestrum/tween/core/TweenTargets.h"
#include "platform/scene/World.h"

namespace Kestrum::Tween {

template <class T>
class CTween {
public:
    // The adapter for the target type; a combination that has no adapter is reported (on the
    // object's log) and the tween never plays.
    CTween(TargetType type, Platform::SceneObject& object, std::string id)
        : m_ownedTarget(TweenTargetFactory<T>().Create(type, object)), m_target(m_ownedTarget.get()), m_id(std::move(id)) {
        if (m_target == nullptr) {
            if (Platform::World* world = object.GetWorld())
                world->GetLog().Error("tween '" + m_id + "': a " + PropertyKindName<T>() + " tween cannot drive the " +
                                      TargetTypeName(type) + " target of '" + object.Name() + "'; it will not play");
        }
    }
    // An adapter that the tween does not own (a component that is its own adapter).
    CTween(ITweenTarget<T>& adapter, std::string id) : m_target(&adapter), m_id(std::move(id)) {}
    CTween(std::unique_ptr<ITweenTarget<T>> adapter, std::string id)
        : m_ownedTarget(std::move(adapter)), m_target(m_ownedTarget.get()), m_id(std::move(id)) {}
    // These start playing at once.
    CTween(std::unique_ptr<ITweenTarget<T>> adapter, std::vector<TweenLerpData> steps, LoopData loop)
        : CTween(std::move(adapter), std::string()) {
        Play(std::move(steps), loop);
    }
    CTween(std::unique_ptr<ITweenTarget<T>> adapter, std::vector<TweenLerpData> steps)
        : CTween(std::move(adapter), std::move(steps), LoopData(0)) {}
    CTween(std::unique_ptr<ITweenTarget<T>> adapter, TweenLerpData step)
        : CTween(std::move(adapter), std::vector<TweenLerpData>{std::move(step)}, LoopData(0)) {}

    CTween(const CTween&) = delete;
    CTween& operator=(const CTween&) = delete;

    const std::string& Id() const { return m_id; }
    void SetId(std::string id) { m_id = std::move(id); }
    // False when the target type has no adapter for this property: such a tween never plays.
    bool HasTarget() const { return m_target != nullptr; }

    // The element's current value.
    const std::vector<float>& Values() {
        if (m_target) m_target->GetTargetData(m_values);
        return m_values.TargetData;
    }
    // Applies a value at once.
    void SetValues(const std::vector<float>& values) {
        m_values.TargetData = values;
        SetValues();
    }
    void SetValues() {
        if (m_target) m_target->SetTargetData(m_values);
    }

    // A paused tween counts as playing.
    bool IsPlaying() const { return m_lerper.has_value(); }
    bool IsPaused() const { return m_isPaused; }

    // Starts over with these steps; nothing reaches the element before the first update.
    void Play(std::vector<TweenLerpData> steps, LoopData loop) {
        m_lerper.reset();
        if (!m_target) return;
        if (steps.empty()) {
            // The sequencer needs a step to stand on: an empty list ends the tween at once.
            return;
        }
        m_lerper.emplace(m_values, std::move(steps), loop);
    }
    void Play(TweenLerpData step, LoopData loop) { Play(std::vector<TweenLerpData>{std::move(step)}, loop); }
    void Pause() { m_isPaused = true; }
    void Resume() { m_isPaused = false; }
    // The element keeps the values it has.
    void Stop() { m_lerper.reset(); }
    // Applies the end of the last step and stops.
    void FastForward() {
        if (!m_lerper) return;
        m_lerper->FastForward();
        SetValues();
        m_lerper.reset();
    }
    bool UpdateTween(float dt) {
        if (m_isPaused) return true;
        if (!m_lerper) return false;
        if (m_lerper->Lerping(dt)) {
            SetValues();
            return true;
        }
        m_lerper->SetDone();
        SetValues();
        m_lerper.reset();
        return false;
    }

    const T& ValueRecord() const { return m_values; }
    const TweenLerper* Lerper() const { return m_lerper ? &*m_lerper : nullptr; }

private:
    std::unique_ptr<ITweenTarget<T>> m_ownedTarget;
    ITweenTarget<T>* m_target;
    T m_values;
    std::optional<TweenLerper> m_lerper;
    bool m_isPaused = false;
    std::string m_id;
};

}  // namespace Kestrum::Tween
