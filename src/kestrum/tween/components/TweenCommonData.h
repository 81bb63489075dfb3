// The settings every tween component shares: its identifier and, optionally, another object to
// animate instead of its own.
#pragma once

#include <string>

#include "platform/scene/SceneObject.h"

namespace Kestrum::Tween {

struct TweenCommonData {
    std::string m_id;                                // the identifier groups play the tween by
    Platform::SceneObject* m_otherTarget = nullptr;  // animated instead of the component's object

    Platform::SceneObject& GetTweenObject(Platform::SceneObject& ownObject) const {
        return m_otherTarget != nullptr ? *m_otherTarget : ownObject;
    }
};

}  // namespace Kestrum::Tween
