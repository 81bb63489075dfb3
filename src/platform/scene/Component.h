// Base of everything attached to a scene object: lifecycle hooks, enabled flag and cloning.
#pragma once

#include <memory>
#include <string>

namespace Platform {

class SceneObject;
class World;
class CloneMap;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    // A copy starts a fresh life: it is enabled like its original but not yet awake or started.
    Component(const Component& other) : m_enabled(other.m_enabled) {}
    Component& operator=(const Component&) = delete;

    SceneObject& Owner() const { return *m_owner; }
    // The world the owner lives in, or nullptr for a template.
    World* GetWorld() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsAwake() const { return m_awake; }
    bool IsStarted() const { return m_started; }
    bool IsDestroyPending() const { return m_destroyPending; }

    // Lifecycle, called by the world on the frame thread.
    // Awake: once, when the component first finds itself active in a world.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Start: once, before the first Update.
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDestroy() {}

    // A copy of this component for a copied object; references are remapped afterwards.
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void RemapReferences(const CloneMap& /*map*/) {}

    // Readable name of the component's class, for diagnostics.
    std::string TypeName() const;

private:
    friend class SceneObject;
    friend class World;

    SceneObject* m_owner = nullptr;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_enableCalled = false;  // OnEnable has run without a matching OnDisable
    bool m_started = false;
    bool m_destroyPending = false;
};

// Implements Clone through the derived class's copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Platform
