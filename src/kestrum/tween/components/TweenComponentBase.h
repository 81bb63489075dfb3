// What the tween components that wrap a kind built in code share: their scene settings and the
// inner tween they build at Setup.
#pragma once

#include <memory>
#include <string>

#include "kestrum/tween/components/TweenCommonData.h"
#include "kestrum/tween/core/ITween.h"
#include "kestrum/tween/core/TweenData.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace Kestrum::Tween {

// Inert until Setup: before it the component reports nothing playing and ignores every request.
template <class Derived, class Kind>
class TweenComponentBase : public Platform::ComponentOf<Derived>, public ITween {
public:
    TweenComponentBase() = default;
    // A copy takes the configuration only: it builds its own tween at its own Setup.
    TweenComponentBase(const TweenComponentBase& other)
        : Platform::ComponentOf<Derived>(other),
          m_tweenData(other.m_tweenData),
          m_type(other.m_type),
          m_loopData(other.m_loopData) {}
    TweenComponentBase& operator=(const TweenComponentBase&) = delete;

    const std::string& TweenId() const override { return m_tweenData.m_id; }
    bool IsPlaying() const override { return m_tween != nullptr && m_tween->IsPlaying(); }
    // A tween that was running is forgotten: groups set a component up again whenever they take
    // it in, and the new configuration wins.
    void Setup() override { m_tween = Build(m_tweenData.GetTweenObject(this->Owner())); }
    void Play() override {
        if (m_tween) m_tween->Play();
    }
    void Stop() override {
        if (m_tween) m_tween->Stop();
    }
    void FastForward() override {
        if (m_tween) m_tween->FastForward();
    }
    bool UpdateTween(float dt) override { return m_tween != nullptr && m_tween->UpdateTween(dt); }

    void RemapReferences(const Platform::CloneMap& map) override { map.Remap(m_tweenData.m_otherTarget); }

    // The tween built at the last Setup, or nullptr before it.
    Kind* InnerTween() const { return m_tween.get(); }

    TweenCommonData m_tweenData;
    TargetType m_type = TargetType::Image;
    LoopData m_loopData;

protected:
    virtual std::unique_ptr<Kind> Build(Platform::SceneObject& target) const = 0;

private:
    std::unique_ptr<Kind> m_tween;
};

}  // namespace Kestrum::Tween
