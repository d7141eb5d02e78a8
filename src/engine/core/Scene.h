// A loaded scene: the objects it owns, in creation order, and the destruction queue of the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class Component;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// Root objects in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    /// Finds an object by a '/'-separated path from a root, e.g. "Canvas/Menu/Play".
    GameObject* Find(std::string_view path) const;
    std::size_t objectCount() const { return objects_.size(); }

    /// Calls fn for every live component of an active object, in creation order. Objects and
    /// components added while walking are not visited in the same walk.
    void ForEachActiveComponent(const std::function<void(Component&)>& fn) const;
    /// Removes what was destroyed during the frame.
    void FlushDestroyed();
    /// Destroys every object now (scene unload).
    void Clear();

private:
    friend class GameObject;

    GameObject* Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void QueueDestroy(GameObject* object);
    void QueueComponentRemoval(GameObject* object);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<GameObject*> pendingComponentRemoval_;
};
