// The answer of a padlock tapped while it is locked: a few quick turns either way that settle
// upright.
#pragma once

#include <memory>

#include "kestrum/tween/core/ITween.h"
#include "platform/scene/SceneObject.h"

namespace Glimora::Word {

class GWLockWiggle {
public:
    static constexpr float kSeconds = 0.36f;

    // Starts the wiggle from upright, again from the start when it already runs.
    void Play(Platform::SceneObject& padlock);
    void Update(float dt);
    bool IsPlaying() const { return m_tween != nullptr; }

private:
    std::unique_ptr<Kestrum::Tween::ITween> m_tween;
};

}  // namespace Glimora::Word
