/*
 * Holds the parts of Component that go through its owner: world lookup, activity and the enabled
 * switch.
 */
#include "platform/scene/Component.h"

#include "platform/core/TypeName.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Platform {

World* Component::GetWorld() const { return m_owner ? m_owner->GetWorld() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // The flag is stored first because the world reads it back to choose between OnEnable and
    // OnDisable.
    if (World* world = GetWorld()) world->OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return m_enabled && m_owner && m_owner->ActiveInHierarchy(); }

std::string Component::TypeName() const { return DemangledName(typeid(*this)); }

}  // namespace Platform
