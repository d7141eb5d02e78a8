// Base of every behaviour attached to a scene object, with the engine's lifecycle hooks.
#pragma once

#include "engine/core/LifetimeToken.h"

#include <memory>
#include <string_view>

class GameObject;
class Transform;

class Component {
public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    /// A copy for a cloned object; components that cannot be cloned return null and are left out.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    /// Expires when the component is deleted: lets a holder of a plain pointer tell that the target is
    /// gone, even when a new component has since been made at the same address.
    LifetimeToken::Watch lifetime() const { return lifetime_.watch(); }

protected:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_) {}

    /// Once, when the object is first active after the component was added.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Before the component's first Update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    /// A message sent by name to every component of the object; ignored where not understood.
    virtual void OnMessage(std::string_view /*method*/) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    friend class Application;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    // Each component has its own, copies included.
    LifetimeToken lifetime_;
};

/// Gives a component a Clone() that copy-constructs it: `class Foo : public Cloneable<Foo> {...}`.
template <class Derived, class Base = Component> class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};
