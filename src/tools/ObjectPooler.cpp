// Pool of template clones.
#include "tools/ObjectPooler.h"

#include "engine/core/GameObject.h"

#include <string>

namespace {
// Keeps inactive clones of one template on a stack and hands them out again, making a new clone
// only when the stack is empty. Both the constructor and Get number the clones from the same
// counter.
void AppendToName(GameObject& object, int id) {
    object.SetName(object.name() + std::to_string(id));
}
} // namespace

ObjectPooler::ObjectPooler(GameObject* objectToPool_, int amountToPool_)
    : objectToPool(objectToPool_), amountToPool(amountToPool_) {
    std::vector<GameObject*> storage;
    // A negative amount cast to size_t would become a huge size and make reserve throw, hence the
    // zero.
    storage.reserve(static_cast<std::size_t>(amountToPool > 0 ? amountToPool : 0));
    m_FreeInstances = std::stack<GameObject*, std::vector<GameObject*>>(std::move(storage));
    const Quaternion templateRotation = objectToPool->transform().rotation();
    // Counts with the member itself, so after three clones named 0 to 2 the first extra one from
    // Get is numbered 3.
    for (objectId = 0; objectId < amountToPool; ++objectId) {
        GameObject* clone =
            GameObject::Instantiate(*objectToPool, Vector3{-50.0f, -50.0f, 0.0f}, templateRotation);
        clone->SetActive(false);
        AppendToName(*clone, objectId);
        m_FreeInstances.push(clone);
    }
}

GameObject* ObjectPooler::Get() {
    return Get(Vector3{}, Quaternion::identity());
}

GameObject* ObjectPooler::Get(Vector3 pos, Quaternion quat) {
    if (m_FreeInstances.empty()) {
        GameObject* clone = GameObject::Instantiate(*objectToPool, pos, quat);
        AppendToName(*clone, objectId);
        ++objectId;
        return clone;
    }
    // The object released last is reused first.
    GameObject* object = m_FreeInstances.top();
    m_FreeInstances.pop();
    object->SetActive(true);
    object->transform().SetPosition(pos);
    object->transform().SetRotation(quat);
    return object;
}

void ObjectPooler::Release(GameObject* obj) {
    obj->transform().SetParent(nullptr);
    m_FreeInstances.push(obj);
}
