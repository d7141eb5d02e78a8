// A small pool of clones of one template object, for objects made and dropped often.
#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <stack>
#include <vector>

class GameObject;

/// The pool's objects live in the scene that was active when they were made; a pool must not
/// outlive that scene.
class ObjectPooler {
public:
    /// Makes amountToPool inactive clones of the template, parked at (-50, -50, 0).
    ObjectPooler(GameObject* objectToPool, int amountToPool);

    /// Get(zero position, identity rotation).
    GameObject* Get();
    /// A free object, activated and placed; a new clone when the pool is empty.
    GameObject* Get(Vector3 pos, Quaternion quat);
    /// Detaches the object from its parent and keeps it for reuse. It stays active.
    void Release(GameObject* obj);

    std::stack<GameObject*, std::vector<GameObject*>> m_FreeInstances;
    GameObject* objectToPool = nullptr;
    int amountToPool = 0;
    /// Running number appended to the clones' names.
    int objectId = 0;
};
