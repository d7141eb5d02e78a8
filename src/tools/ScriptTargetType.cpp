// Resolving a state behaviour's target object.
#include "tools/ScriptTargetType.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

GameObject* ScriptTarget(const Animator& animator, ScriptTargetType type) {
    switch (type) {
    case ScriptTargetType::ThisObject:
        return &animator.gameObject();
    case ScriptTargetType::Parent: {
        Transform* parent = animator.transform().parent();
        // A root object has no parent transform, so Parent gives null and the caller must check
        // before using it.
        return parent != nullptr ? &parent->gameObject() : nullptr;
    }
    }
    // Reached only by a number outside the enum.
    return nullptr;
}
