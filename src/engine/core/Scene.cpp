// Object ownership inside a scene and the end-of-frame destruction pass.
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <unordered_set>

// Keeps a scene's objects alive and removes them in a deferred pass. Objects enter through Adopt
// and leave through Release or FlushDestroyed; until the flush a destroyed object is only flagged,
// and the root listing and the component walk skip it. The destroy queue merely tells the flush
// that there is work, since the objects to remove are found by their flags. Clear flags everything
// and runs the same pass, also from the destructor.
Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    Clear();
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    return raw;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (it == objects_.end()) {
        return nullptr;
    }
    // Taking ownership out first leaves an empty slot, so the erase does not delete the object.
    std::unique_ptr<GameObject> released = std::move(*it);
    objects_.erase(it);
    return released;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (o->transform().parent() == nullptr && !o->isDestroyed()) {
            roots.push_back(o.get());
        }
    }
    return roots;
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* root : GetRootGameObjects()) {
        if (root->name() != head) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root;
        }
        // Roots may share a name, so a miss here moves on to the next match. For
        // "Canvas/Menu/Play" the root must be "Canvas" and "Menu/Play" is searched below it.
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

void Scene::ForEachActiveComponent(const std::function<void(Component&)>& fn) const {
    const std::size_t objectCount = objects_.size();
    // Indices survive a reallocation when fn adds objects, where iterators would not. The count
    // taken beforehand keeps additions out of this walk, and the second test covers a list that
    // has shrunk.
    for (std::size_t i = 0; i < objectCount && i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        if (!object->activeInHierarchy()) {
            continue;
        }
        const std::size_t componentCount = object->components_.size();
        for (std::size_t j = 0; j < componentCount && j < object->components_.size(); ++j) {
            Component* c = object->components_[j].get();
            // Tested right before each call, because a previous fn may have destroyed this
            // component or its object.
            if (c->live_ && !c->destroyed_ && !object->isDestroyed()) {
                fn(*c);
            }
        }
    }
}

void Scene::QueueDestroy(GameObject* object) {
    pendingDestroy_.push_back(object);
}

void Scene::QueueComponentRemoval(GameObject* object) {
    pendingComponentRemoval_.push_back(object);
}

void Scene::FlushDestroyed() {
    for (GameObject* object : pendingComponentRemoval_) {
        if (!object->isDestroyed()) {
            auto& list = object->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [](const auto& c) { return c->destroyed_; }),
                       list.end());
        }
    }
    pendingComponentRemoval_.clear();
    // OnDestroy may destroy more objects; keep going until the queue is empty.
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy_);
        std::unordered_set<GameObject*> doomed;
        for (const auto& o : objects_) {
            if (o->isDestroyed()) {
                doomed.insert(o.get());
            }
        }
        // Every callback runs before anything in the batch is freed, so one doomed object can
        // still reach another. Objects flagged by these callbacks are not in doomed and need a
        // further round.
        for (GameObject* o : doomed) {
            o->RunOnDestroy();
        }
        for (GameObject* o : doomed) {
            Transform* parent = o->transform().parent();
            // Only a surviving parent needs its child list repaired; a doomed parent takes its
            // list with it.
            if (parent != nullptr && doomed.count(&parent->gameObject()) == 0) {
                auto& siblings = parent->children_;
                siblings.erase(std::remove(siblings.begin(), siblings.end(), &o->transform()),
                               siblings.end());
            }
        }
        std::erase_if(objects_, [&](const auto& o) { return doomed.count(o.get()) != 0; });
    }
}

void Scene::Clear() {
    for (const auto& o : objects_) {
        if (!o->isDestroyed()) {
            o->MarkDestroyed();
        }
    }
    // The null entry makes the flush loop run at least once even if nothing was queued. It is
    // never dereferenced, as the batch contents are not read.
    pendingDestroy_.push_back(nullptr);
    FlushDestroyed();
    pendingComponentRemoval_.clear();
}
