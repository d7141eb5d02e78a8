// Scene objects: creation, cloning, activation and destruction.
#include "engine/core/GameObject.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

// Objects are handed to a scene on creation, and the raw pointers returned do not own them.
// Changes to the active flag, the parent or a component's enabled flag lead to RefreshActivation,
// which compares the wanted state with each component's flags and runs only the hooks that are
// due. Destruction has two stages: the subtree is marked at once and queued with the scene, while
// RunOnDestroy delivers the final hooks separately.
GameObject::GameObject(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene& scene = parent != nullptr ? parent->gameObject().scene() : SceneManager::ActiveScene();
    // The scene takes ownership before the parent is set, so the object already belongs to the
    // parent's scene when it is linked.
    GameObject* object = scene.Adopt(std::make_unique<GameObject>(std::move(name), scene));
    if (parent != nullptr) {
        object->transform_.SetParent(parent, false);
    }
    return object;
}

GameObject* GameObject::CloneInactive(const GameObject& original, Transform* parent) {
    GameObject* copy = Create(original.name_, parent);
    // Held inactive until every component and child is in place, so that Awake of a cloned component
    // finds the clone's own children and not an object still being built.
    copy->activeSelf_ = false;
    copy->layer_ = original.layer_;
    copy->transform_.SetLocalPosition(original.transform_.localPosition());
    copy->transform_.SetLocalRotation(original.transform_.localRotation());
    copy->transform_.SetLocalScale(original.transform_.localScale());
    for (const auto& component : original.components_) {
        if (component->destroyed_) {
            continue;
        }
        if (auto clone = component->Clone()) {
            copy->Attach(std::move(clone));
        } else {
            Log::Warning("A component of " + original.name_ + " cannot be cloned and was left out");
        }
    }
    for (const Transform* child : original.transform_.children()) {
        // The child restores its own active flag here, but its hooks stay silent because the copy
        // above it is still inactive. The outermost refresh later wakes the whole tree.
        Instantiate(child->gameObject(), &copy->transform_);
    }
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
    GameObject* copy = CloneInactive(original, parent);
    copy->activeSelf_ = original.activeSelf_;
    copy->RefreshActivation();
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                    Transform* parent) {
    GameObject* copy = CloneInactive(original, parent);
    // Placed before activation so that Awake and OnEnable already see the final position and
    // rotation.
    copy->transform_.SetPosition(position);
    copy->transform_.SetRotation(rotation);
    copy->activeSelf_ = original.activeSelf_;
    copy->RefreshActivation();
    return copy;
}

void GameObject::Destroy(GameObject* object) {
    if (object == nullptr || object->destroyed_) {
        return;
    }
    // Marking happens immediately, so isDestroyed and activeInHierarchy reflect it in the same
    // frame although the object still exists.
    object->MarkDestroyed();
    object->scene_->QueueDestroy(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    if (object->transform_.parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad works only on root objects: " + object->name_);
        return;
    }
    object->MoveToScene(SceneManager::PersistentScene());
}

void GameObject::MoveToScene(Scene& target) {
    if (scene_ == &target) {
        return;
    }
    // Ownership passes directly from the old scene to the new one. scene_ must still name the old
    // scene here, since Release is called through it.
    target.Adopt(scene_->Release(this));
    scene_ = &target;
    // Each descendant is moved as well, because every object stores its own scene pointer.
    for (Transform* child : transform_.children()) {
        child->gameObject().MoveToScene(target);
    }
}

bool GameObject::activeInHierarchy() const {
    // One inactive ancestor is enough: an active child under an inactive parent yields false while
    // its own activeSelf_ stays true.
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeSelf_) {
            return false;
        }
    }
    // Checking this object's flag alone suffices for a destroyed ancestor, since MarkDestroyed
    // flags all descendants.
    return !destroyed_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActivation();
}

void GameObject::OnParentChanged() {
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    const bool active = activeInHierarchy();
    // Components may add components while their hooks run, so walk by index.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) {
            continue;
        }
        // Awake depends only on the object being active, so a disabled component is awoken too,
        // but gets no OnEnable.
        if (active && !c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        // enabled_ is read after Awake, so a component that disables itself there is not enabled.
        const bool shouldBeLive = active && c->enabled_;
        if (shouldBeLive && !c->live_) {
            // The flag changes before the hook, so a nested refresh started by OnEnable does not
            // call it a second time.
            c->live_ = true;
            c->OnEnable();
        } else if (!shouldBeLive && c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
    }
    // Walks a copy of the list, because hooks may add or reparent children and invalidate
    // iterators.
    for (Transform* child : std::vector<Transform*>(transform_.children())) {
        child->gameObject().RefreshActivation();
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // Lifecycle flags start afresh, while enabled_ is kept so that a clone of a disabled component
    // stays disabled.
    component->awoken_ = false;
    component->started_ = false;
    component->live_ = false;
    component->destroyed_ = false;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // On an inactive object no hook runs now; RefreshActivation catches up when it becomes active.
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have disabled or destroyed the component, so both are checked again.
        if (raw->enabled_ && !raw->destroyed_) {
            raw->live_ = true;
            raw->OnEnable();
        }
    }
}

void GameObject::DestroyComponent(Component* component) {
    if (component == nullptr || component->destroyed_ || component->owner_ != this) {
        return;
    }
    if (component->live_) {
        component->live_ = false;
        component->OnDisable();
    }
    component->destroyed_ = true;
    // Pending calls are dropped before OnDestroy so that they cannot later reach a deleted
    // component.
    DelayedCalls::CancelOwnedBy(component);
    component->OnDestroy();
    // The component stays in the list for now, which keeps indices steady for loops that are still
    // walking it.
    scene_->QueueComponentRemoval(this);
}

void GameObject::MarkDestroyed() {
    destroyed_ = true;
    for (Transform* child : transform_.children()) {
        child->gameObject().MarkDestroyed();
    }
}

void GameObject::RunOnDestroy() {
    // The size is read on each pass, so components added by a hook are also handled.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) {
            continue;
        }
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
        c->destroyed_ = true;
        DelayedCalls::CancelOwnedBy(c);
        // A component that never woke, because its object was never active, gets no OnDestroy.
        if (c->awoken_) {
            c->OnDestroy();
        }
    }
}

void GameObject::SendMessage(std::string_view method) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (!components_[i]->destroyed_) {
            components_[i]->OnMessage(method);
        }
    }
}
