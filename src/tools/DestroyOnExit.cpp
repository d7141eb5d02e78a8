// Destroying on leaving a state.
#include "tools/DestroyOnExit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

void DestroyOnExit::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/) {
    // As on entry, an object without a parent gives null for Parent, and leaving the state
    // destroys nothing.
    if (GameObject* target = ScriptTarget(animator, scriptTargetType)) {
        GameObject::Destroy(target);
    }
}
