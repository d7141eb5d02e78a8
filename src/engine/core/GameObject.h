// A named scene object: a transform, an active flag, a drawing layer and a list of components.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class Scene;

class GameObject {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    /// Creates an object in the parent's scene, or in the active scene when there is no parent.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    /// Clones an object with its descendants and clonable components, under parent (or at the root).
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    /// Destroys the object and its descendants at the end of the frame.
    static void Destroy(GameObject* object);
    /// Keeps the object (a root) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool isDestroyed() const { return destroyed_; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyed_) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (T* own = GetComponent<T>(); own != nullptr && (includeInactive || activeInHierarchy())) {
            return own;
        }
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Removes a component at the end of the frame.
    void DestroyComponent(Component* component);

    /// Delivers a message to every component of this object.
    void SendMessage(std::string_view method);

private:
    friend class Transform;
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    /// A copy of original with its components and descendants, not yet active.
    static GameObject* CloneInactive(const GameObject& original, Transform* parent);
    void OnParentChanged();
    /// Brings each component's enabled state in line with the object's active state.
    void RefreshActivation();
    void MarkDestroyed();
    void RunOnDestroy();
    void MoveToScene(Scene& scene);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyed_) {
                out.push_back(t);
            }
        }
        for (Transform* child : transform_.children()) {
            child->gameObject().CollectInChildren(out, includeInactive);
        }
    }

    std::string name_;
    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
};
