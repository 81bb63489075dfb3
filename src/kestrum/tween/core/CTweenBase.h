// The base of every property kind built in code: an engine, its loops and its completion
// callbacks; each kind builds its steps when it plays.
#pragma once

#include <string>

#include "kestrum/tween/core/CTween.h"
#include "kestrum/tween/core/ITween.h"
#include "kestrum/tween/core/TweenCallback.h"

namespace Kestrum::Tween {

template <class T>
class CTweenBase : public ITween {
public:
    CTweenBase(std::string id, TargetType type, Platform::SceneObject& object) : CTweenBase(std::move(id), type, object, LoopData(0)) {}
    CTweenBase(std::string id, TargetType type, Platform::SceneObject& object, LoopData loop)
        : m_tween(type, object, std::move(id)), m_loop(loop), m_object(&object) {}

    const std::string& TweenId() const override { return m_tween.Id(); }
    bool IsPlaying() const override { return m_tween.IsPlaying(); }
    // Kinds built in code are complete on construction.
    void Setup() override {}
    void Play() override {}
    void Stop() override { m_tween.Stop(); }
    void FastForward() override { m_tween.FastForward(); }
    // Fires the completion callbacks in the update that returns false, after the final values
    // are applied.
    bool UpdateTween(float dt) override {
        const bool running = m_tween.UpdateTween(dt);
        if (!running) m_callback.InvokeCallbacks();
        return running;
    }

    // Builders; each returns the tween, so calls chain. A new loop takes effect at the next Play.
    CTweenBase& SetLoop(LoopData data) {
        m_loop = data;
        return *this;
    }
    CTweenBase& SetLoop(int count, Loop loop) { return SetLoop(LoopData(count, loop)); }
    CTweenBase& SetCompleteCallback(OnCompleteCallback cb) {
        m_callback.AddCallback(std::move(cb));
        return *this;
    }
    CTweenBase& Start() {
        Play();
        return *this;
    }

    CTween<T>& Engine() { return m_tween; }
    const LoopData& Loops() const { return m_loop; }

protected:
    // Records whether the kind has steps to play; a kind configured without any is reported.
    void RejectIfEmpty(bool empty) {
        m_hasNoSteps = empty;
        if (!empty) return;
        if (Platform::World* world = m_object->GetWorld())
            world->GetLog().Error("tween '" + m_tween.Id() + "': a " + PropertyKindName<T>() +
                                  " tween without steps will not play");
    }
    // Kinds build their steps only when there is something to build them for.
    bool CanPlay() const { return m_tween.HasTarget() && !m_hasNoSteps; }

    CTween<T> m_tween;
    LoopData m_loop;
    TweenCallback m_callback;

private:
    Platform::SceneObject* m_object;
    bool m_hasNoSteps = false;
};

}  // namespace Kestrum::Tween
